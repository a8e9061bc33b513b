// The fighter controllers and clips: every parameter the fight writes exists with its type, each
// trigger and flag leads to its state, dead fighters stay down, attack clips call "Check4Hit" at
// the impact and "Ready" at the end, and every track keys a joint of the shared skeleton.
#include "content/FighterAnimations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/FighterAnimationClips.h"
#include "content/FighterFigures.h"
#include "content/FighterMoves.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"

namespace {

using content::FighterRole;
using engine::AnimatorParameterType;
using Type = engine::AnimatorParameterType;

// Checks the fighter controllers and clips in two ways: by reading their data, and by stepping an
// animator by hand and asking which state it is in. Expected parameters stand in tables, one for
// both sides and one for each side alone, while expected event times come from the move timings.
// The driven tests follow one order: create the TestEngine, then the animator, set parameters, run
// some frames, and only then look at the state.
struct Written {
    const char* name;
    Type type;
};

// What the movement, combat, knock-down, weapon and opponent code write, per side.
const Written kBothSides[] = {
    {"MovementSpeed", Type::Float},   {"isGrounded", Type::Bool},      {"Hit1", Type::Trigger},
    {"Hit2", Type::Trigger},          {"KnockDown_Up", Type::Trigger}, {"KnockDown_Down", Type::Trigger},
    {"KnockDown_End", Type::Trigger}, {"StandUp", Type::Trigger},      {"Punch1", Type::Trigger},
    {"Punch2", Type::Trigger},        {"Punch3", Type::Trigger},       {"Kick1", Type::Trigger},
    {"Kick2", Type::Trigger},         {"Kick3", Type::Trigger},        {"GroundPunch", Type::Trigger},
    {"GroundKick", Type::Trigger}};
// "Defend" and "Death" are flags here but triggers in the opponent's table, so they cannot move to
// the shared list.
const Written kPlayerOnly[] = {
    {"Falling", Type::Bool},     {"JumpInProgress", Type::Bool}, {"JumpKickActive", Type::Bool},
    {"Defend", Type::Bool},      {"Death", Type::Bool},          {"JumpUp", Type::Trigger},
    {"JumpKick", Type::Trigger}, {"Pickup", Type::Trigger},      {"WeaponAttack", Type::Trigger}};
// The opponent has both a "Death" trigger and an "isDead" flag; the test of dead fighters sets the
// two together.
const Written kOpponentOnly[] = {{"Idle", Type::Trigger},
                                 {"Defend", Type::Trigger},
                                 {"GroundHit", Type::Trigger},
                                 {"Death", Type::Trigger},
                                 {"isDead", Type::Bool}};

// Takes a pointer range so that tables of different lengths fit. A failed ASSERT leaves only this
// helper, so the caller still goes on to its next table.
void expectParameters(const engine::AnimatorController& c, const Written* begin, const Written* end) {
    for (const Written* w = begin; w != end; ++w) {
        SCOPED_TRACE(w->name);
        int i = c.FindParameter(w->name);
        // A missing parameter gives a negative index, which the cast below would turn into a huge
        // one.
        ASSERT_GE(i, 0);
        EXPECT_EQ(c.parameters[static_cast<size_t>(i)].type, w->type);
    }
}

TEST(FighterController, HasEveryParameterTheFightWrites_perSide) {
    auto player = content::FighterController(FighterRole::Player);
    auto opponent = content::FighterController(FighterRole::Opponent);
    expectParameters(*player, std::begin(kBothSides), std::end(kBothSides));
    expectParameters(*player, std::begin(kPlayerOnly), std::end(kPlayerOnly));
    expectParameters(*opponent, std::begin(kBothSides), std::end(kBothSides));
    expectParameters(*opponent, std::begin(kOpponentOnly), std::end(kOpponentOnly));
    // The driven tests expect Idle and Walk before anything has written "isGrounded", so the
    // controller has to start grounded.
    EXPECT_TRUE(player->parameters[static_cast<size_t>(player->FindParameter("isGrounded"))].defaultBool);
}

TEST(FighterController, BuildsWithoutProblems_andEveryStateHasAClip) {
    // Capture starts before the controllers are asked for, so that a problem logged while one is
    // built is still there for the check after the loop.
    engine::Debug::StartCapture();
    for (FighterRole role : {FighterRole::Player, FighterRole::Opponent}) {
        auto c = content::FighterController(role);
        for (const auto& s : c->states) {
            SCOPED_TRACE(s.name);
            // Has to be an ASSERT, as the next line reads through the clip.
            ASSERT_TRUE(s.clip);
            EXPECT_FALSE(s.clip->tracks.empty());
        }
    }
    EXPECT_FALSE(engine::Debug::ContainsSubstring("fighter controller:"));
    engine::Debug::StopCapture();
}

TEST(FighterClips, AttackClipsCallCheck4HitAtImpactAndReadyAtTheEnd) {
    for (const content::MoveTiming& t : content::AttackMoveTimings()) {
        SCOPED_TRACE(t.trigger);
        // The trigger name is also the clip name, so a new timing row needs a clip of the same
        // name.
        auto clip = content::FighterClip(t.trigger);
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->length, t.length);
        // Times are collected, not just counted, so that number, moment and order can each be
        // checked below.
        std::vector<float> hits, readies, shots;
        for (const auto& e : clip->events) {
            if (e.functionName == "Check4Hit") hits.push_back(e.time);
            if (e.functionName == "Ready") readies.push_back(e.time);
            if (e.functionName == "SpawnProjectile") shots.push_back(e.time);
        }
        if (t.trigger == "FireGun" || t.trigger == "ThrowWeapon") {
            // The projectile is the hit: no hit box of the shooter's own, one launch before Ready.
            EXPECT_TRUE(hits.empty());
            ASSERT_EQ(shots.size(), 1u);
            ASSERT_EQ(readies.size(), 1u);
            EXPECT_LT(shots[0], readies[0]);
            continue;
        }
        if (t.trigger == "JumpKick") {
            // Its hits come from the jump-kick routine; a second hit test would hit twice.
            EXPECT_TRUE(hits.empty());
            EXPECT_TRUE(readies.empty());
            continue;
        }
        // Exactly one of each: a second "Check4Hit" would test for a hit twice in one attack. The
        // count also guards the reads of element 0 below.
        ASSERT_EQ(hits.size(), 1u);
        ASSERT_EQ(readies.size(), 1u);
        EXPECT_FLOAT_EQ(hits[0], t.impact);
        EXPECT_FLOAT_EQ(readies[0], t.ready);
        EXPECT_LT(hits[0], readies[0]);
        // Ready may fall exactly on the end of the clip, but not after it.
        EXPECT_LE(readies[0], clip->length);
    }
}

TEST(FighterClips, NoOtherClipCallsCheck4Hit_andTheBlockEndsWithReady) {
    for (const auto& [name, clip] : content::FighterClips()) {
        // A clip with a move timing counts as an attack, and this test is about the others.
        if (content::FindMoveTiming(name)) continue;
        SCOPED_TRACE(name);
        int hits = 0, readies = 0;
        for (const auto& e : clip->events) {
            // The comparison adds 0 or 1, so the sum is the number of matching events.
            hits += e.functionName == "Check4Hit";
            readies += e.functionName == "Ready";
        }
        EXPECT_EQ(hits, 0);
        EXPECT_EQ(readies, name == "DefendHit" ? 1 : 0);
    }
}

TEST(FighterClips, TracksKeyOnlySkeletonJoints) {
    const auto& skeleton = content::SkeletonJointNames();
    for (const auto& [name, clip] : content::FighterClips()) {
        for (const auto& track : clip->tracks) {
            SCOPED_TRACE(name + " / " + track.joint);
            // kCape is accepted by itself, so a track may key it even when the shared list does
            // not hold it.
            bool known = track.joint == content::joint::kCape ||
                         std::find(skeleton.begin(), skeleton.end(), track.joint) != skeleton.end();
            EXPECT_TRUE(known);
            // A track without keys would name a joint but give it no pose.
            EXPECT_FALSE(track.keys.empty());
        }
    }
}

// An animator with a fighter controller on a bare object, stepped by hand.
struct DrivenAnimator {
    // Points to a component of an object made through GameObject::Create, and this struct does not
    // delete it.
    engine::Animator* animator;
    explicit DrivenAnimator(FighterRole role) {
        animator = engine::GameObject::Create("Model")->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = content::FighterController(role);
    }
    // Moves on in fixed steps of 1/60 second, whatever the real clock does. A time of 1/60 is
    // exactly one step, a time between two steps is rounded up, and zero does nothing.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) animator->Advance(1.0f / 60.0f);
    }
};

// Trigger and state are separate because the names can differ: "KnockDown_Up" leads to
// "KnockDownUp".
struct TriggerCase {
    FighterRole role;
    const char* trigger;
    const char* state;
};

TEST(FighterController, EveryTriggerLeadsToItsState_table) {
    engine::testing::TestEngine te;
    // The role belongs to each row because one name can act differently per side. The opponent's
    // "Defend" is a trigger into "DefendHit", while the player's is a flag that holds the "Defend"
    // state.
    const TriggerCase cases[] = {
        {FighterRole::Player, "Punch1", "Punch1"},
        {FighterRole::Player, "Punch3", "Punch3"},
        {FighterRole::Player, "Kick2", "Kick2"},
        {FighterRole::Player, "JumpKick", "JumpKick"},
        {FighterRole::Player, "GroundPunch", "GroundPunch"},
        {FighterRole::Player, "WeaponAttack", "WeaponAttack"},
        {FighterRole::Player, "Pickup", "Pickup"},
        {FighterRole::Player, "JumpUp", "JumpUp"},
        {FighterRole::Player, "Hit1", "Hit1"},
        {FighterRole::Player, "Hit2", "Hit2"},
        {FighterRole::Player, "KnockDown_Up", "KnockDownUp"},
        {FighterRole::Player, "KnockDown_End", "KnockDownEnd"},
        {FighterRole::Player, "StandUp", "StandUp"},
        {FighterRole::Opponent, "Kick3", "Kick3"},
        {FighterRole::Opponent, "GroundKick", "GroundKick"},
        {FighterRole::Opponent, "Defend", "DefendHit"},
        {FighterRole::Opponent, "GroundHit", "GroundHit"},
        {FighterRole::Opponent, "Death", "Death"},
        {FighterRole::Opponent, "KnockDown_Down", "KnockDownDown"},
        {FighterRole::Opponent, "Hit2", "Hit2"},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.trigger);
        // A new animator for each row, so no state or waiting trigger carries over from the row
        // before.
        DrivenAnimator d(c.role);
        d.run(0.1f);
        ASSERT_TRUE(d.animator->IsInState("Idle"));
        d.animator->SetTrigger(c.trigger);
        // One step only: the trigger must act on the very next frame, and a longer run could let a
        // short state end before the check.
        d.run(1.0f / 60.0f);
        EXPECT_TRUE(d.animator->IsInState(c.state)) << d.animator->currentStateName();
    }
}

TEST(FighterController, MovesReturnToIdle_butTheFloorHoldsUntilStandUp) {
    engine::testing::TestEngine te;
    DrivenAnimator d(FighterRole::Player);
    d.animator->SetTrigger("Punch2");
    // The extra 0.2 seconds leave room for the way back to Idle after the clip has ended.
    d.run(content::FindMoveTiming("Punch2")->length + 0.2f);
    EXPECT_TRUE(d.animator->IsInState("Idle"));
    d.animator->SetTrigger("KnockDown_End");
    // Three seconds without input show that the floor state does not time out by itself in that
    // span.
    d.run(3.0f);
    EXPECT_TRUE(d.animator->IsInState("KnockDownEnd"));
    d.animator->SetTrigger("StandUp");
    d.run(1.2f);
    EXPECT_TRUE(d.animator->IsInState("Idle"));
}

TEST(FighterController, PlayerFlags_drivePlayerStates) {
    engine::testing::TestEngine te;
    DrivenAnimator d(FighterRole::Player);
    engine::Animator& a = *d.animator;
    a.SetFloat("MovementSpeed", 3.0f);
    d.run(0.1f);
    EXPECT_TRUE(a.IsInState("Walk"));
    // The speed is still 3 here, so this also shows that blocking wins over walking.
    a.SetBool("Defend", true);
    d.run(0.1f);
    EXPECT_TRUE(a.IsInState("Defend"));
    a.SetBool("Defend", false);
    // The speed must drop along with the flag, or the fighter would be expected to walk again
    // instead of standing idle.
    a.SetFloat("MovementSpeed", 0.0f);
    d.run(0.1f);
    EXPECT_TRUE(a.IsInState("Idle"));

    // A jump: take-off, the fall past the top, the landing, back to idle.
    a.SetBool("JumpInProgress", true);
    // The flag, the trigger and the loss of ground are all written before the next step, so the
    // controller sees them in the same frame.
    a.SetTrigger("JumpUp");
    a.SetBool("isGrounded", false);
    d.run(0.1f);
    EXPECT_TRUE(a.IsInState("JumpUp"));
    a.SetBool("Falling", true);
    d.run(0.1f);
    EXPECT_TRUE(a.IsInState("Fall"));
    a.SetBool("Falling", false);
    a.SetBool("isGrounded", true);
    a.SetBool("JumpInProgress", false);
    // Landing is brief, so it is looked at after 0.05 seconds; the 0.4 seconds that follow are
    // enough to leave it.
    d.run(0.05f);
    EXPECT_TRUE(a.IsInState("Land"));
    d.run(0.4f);
    EXPECT_TRUE(a.IsInState("Idle"));
}

// The sign of the speed picks the state: -1.2 gives "WalkBack" and 1.9 gives "Walk". The change
// goes straight from one to the other, without a stop at zero.
TEST(FighterController, OpponentBacksOffOnANegativeSpeed) {
    engine::testing::TestEngine te;
    DrivenAnimator d(FighterRole::Opponent);
    d.animator->SetFloat("MovementSpeed", -1.2f);
    d.run(0.1f);
    EXPECT_TRUE(d.animator->IsInState("WalkBack"));
    d.animator->SetFloat("MovementSpeed", 1.9f);
    d.run(0.1f);
    EXPECT_TRUE(d.animator->IsInState("Walk"));
}

TEST(FighterController, DeadFighters_ignoreEveryLaterMove) {
    engine::testing::TestEngine te;
    DrivenAnimator player(FighterRole::Player);
    player.animator->SetBool("Death", true);
    player.run(0.1f);
    ASSERT_TRUE(player.animator->IsInState("Death"));
    DrivenAnimator opponent(FighterRole::Opponent);
    // Set before the trigger, so the first step already sees both.
    opponent.animator->SetBool("isDead", true);
    opponent.animator->SetTrigger("Death");
    opponent.run(0.1f);
    ASSERT_TRUE(opponent.animator->IsInState("Death"));
    // One trigger for each kind of way out: being hit, attacking, being knocked down and getting
    // up.
    for (const char* late : {"Hit1", "Punch1", "KnockDown_Up", "StandUp"}) {
        SCOPED_TRACE(late);
        player.animator->SetTrigger(late);
        opponent.animator->SetTrigger(late);
        player.run(0.1f);
        opponent.run(0.1f);
        EXPECT_TRUE(player.animator->IsInState("Death"));
        EXPECT_TRUE(opponent.animator->IsInState("Death"));
    }
}

TEST(FighterController, OpponentsIdleTrigger_neverCutsAnAttackShort) {
    // The opponent's AI fires "Idle" every frame while it waits for its next attack.
    engine::testing::TestEngine te;
    DrivenAnimator d(FighterRole::Opponent);
    // The triggers are fired while the fighter is already idle. One left waiting from here would
    // pull the next attack back to Idle.
    for (int i = 0; i < 5; ++i) {
        d.animator->SetTrigger("Idle");
        d.run(1.0f / 60.0f);
    }
    d.animator->SetTrigger("Punch1");
    d.run(1.0f / 60.0f);
    ASSERT_TRUE(d.animator->IsInState("Punch1"));
    // Together with the single step above, this goes just past the moment of impact, and the punch
    // must still be playing there.
    d.run(content::FindMoveTiming("Punch1")->impact);
    EXPECT_TRUE(d.animator->IsInState("Punch1"));
}

}  // namespace
