// The two line-ups: distinct fighters with valid figures of their line-up's shapes, moves on the
// shared timings, sounds that exist, models that build for both sides and face the side they
// attack towards, and clip events that reach the model object.
#include "content/Fighters.h"

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "content/FighterAnimationClips.h"
#include "content/FighterAnimations.h"
#include "content/FighterFigures.h"
#include "content/FighterMoves.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/TestEngine.h"

namespace {

using content::FighterDefinition;
using content::FighterRole;
using content::LineUp;

// Checks the fighter definitions as data first, then the models built from them. Tests that load
// sounds or create objects set up a TestEngine before anything else. The move and sound tests
// share one helper, which gathers the combos, the attack list and the three single moves, so both
// look at the same set; it returns pointers into the definition, which must outlive the list. The
// last test plays an attack on a built model and records the clip events that arrive there.
std::vector<const game::DamageObject*> allMoves(const FighterDefinition& f) {
    std::vector<const game::DamageObject*> out;
    // Loops over pointers to the lists, because a braced list of the vectors themselves would hold
    // copies and the stored move addresses would dangle.
    for (const auto* list : {&f.PunchCombo, &f.KickCombo, &f.AttackList})
        for (const auto& m : *list) out.push_back(&m);
    for (const auto* m : {&f.JumpKickData, &f.GroundPunchData, &f.GroundKickData}) out.push_back(m);
    return out;
}

TEST(Fighters, EachLineUpHasFourDistinctFighters) {
    // The sets stand outside both loops, so ids, names and looks must differ across the two
    // line-ups, not only within one.
    std::set<std::string> ids, names, looks;
    for (LineUp lineUp : {LineUp::SuperHeroes, LineUp::Robots}) {
        auto fighters = content::FightersOf(lineUp);
        EXPECT_GE(fighters.size(), 4u);
        for (const FighterDefinition* f : fighters) {
            SCOPED_TRACE(f->id);
            // insert(...).second is false when the id was there already, which makes this the test
            // for duplicates.
            EXPECT_TRUE(ids.insert(f->id).second);
            EXPECT_FALSE(f->displayName.empty());
            EXPECT_TRUE(names.insert(f->displayName).second);
            // Compares addresses: the lookup has to return the same definition, not an equal copy.
            EXPECT_EQ(content::FindFighter(f->id), f);
            // The colour and size of every part, as one text: no two figures may match.
            std::string look;
            for (const auto& j : f->figure.joints) {
                if (!j.part) continue;
                const auto& p = *j.part;
                // Only the colour channels and the x and y sizes go in, so two figures that differ
                // in nothing but part shapes count as the same look.
                look += std::to_string(p.color.r) + std::to_string(p.color.g) + std::to_string(p.color.b) +
                        std::to_string(p.size.x) + std::to_string(p.size.y) + ";";
            }
            EXPECT_TRUE(looks.insert(look).second);
        }
    }
    // An unknown id gives null, not a default fighter, so callers have to check.
    EXPECT_EQ(content::FindFighter("Nobody"), nullptr);
}

TEST(Fighters, FiguresAreValidAndBuiltFromTheirLineUpsShapes) {
    for (const FighterDefinition& f : content::Fighters()) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(f.figure.Validate(), "");
        std::set<std::string> joints;
        std::set<engine::PrimitiveType> shapes;
        for (const auto& j : f.figure.joints) {
            joints.insert(j.name);
            if (j.part) shapes.insert(j.part->shape);
        }
        // Extra joints are allowed; only the shared ones that the clips key are required.
        for (const std::string& needed : content::SkeletonJointNames()) EXPECT_TRUE(joints.count(needed)) << needed;
        // The two line-ups have different rules. Each robot part must be a box or a cylinder,
        // while a hero needs at least one capsule and may use other shapes as well.
        if (f.lineUp == LineUp::Robots) {
            for (engine::PrimitiveType s : shapes)
                EXPECT_TRUE(s == engine::PrimitiveType::Box || s == engine::PrimitiveType::Cylinder);
            EXPECT_TRUE(joints.count("Visor"));
        } else {
            EXPECT_TRUE(shapes.count(engine::PrimitiveType::Capsule));
            EXPECT_TRUE(joints.count("Emblem"));
        }
    }
}

TEST(Fighters, MovesUseTheSharedTimingsAndTriggers) {
    for (const FighterDefinition& f : content::Fighters()) {
        SCOPED_TRACE(f.id);
        EXPECT_GT(f.maxHp, 0);
        // ASSERT, because element 0 of the combo is read further down.
        ASSERT_EQ(f.PunchCombo.size(), 3u);
        ASSERT_GE(f.KickCombo.size(), 2u);
        ASSERT_LE(f.KickCombo.size(), 3u);
        // Trigger numbers start at one, so index 0 must be "Punch1" and index 2 "Punch3". The
        // animation follows the place in the combo.
        for (size_t i = 0; i < f.PunchCombo.size(); ++i)
            EXPECT_EQ(f.PunchCombo[i].animTrigger, "Punch" + std::to_string(i + 1));
        for (size_t i = 0; i < f.KickCombo.size(); ++i)
            EXPECT_EQ(f.KickCombo[i].animTrigger, "Kick" + std::to_string(i + 1));
        EXPECT_EQ(f.JumpKickData.animTrigger, "JumpKick");
        EXPECT_TRUE(f.GroundPunchData.isGroundAttack);
        EXPECT_TRUE(f.GroundKickData.isGroundAttack);
        EXPECT_FALSE(f.PunchCombo[0].isGroundAttack);
        ASSERT_FALSE(f.AttackList.empty());
        for (const auto& a : f.AttackList) {
            EXPECT_NE(a.animTrigger, "FireGun");
            EXPECT_NE(a.animTrigger, "ThrowWeapon");
            EXPECT_NE(a.animTrigger, "JumpKick") << "an opponent cannot jump";
        }
        for (const game::DamageObject* m : allMoves(f)) {
            SCOPED_TRACE(m->animTrigger);
            // The lookup gives null for a trigger without a timing, and the ASSERT stops the test
            // before that is used.
            const content::MoveTiming* t = content::FindMoveTiming(m->animTrigger);
            ASSERT_NE(t, nullptr);
            // A timing without a positive ready time gives no duration to compare with, so the
            // move's own value is left unchecked.
            if (t->ready > 0) {
                // The "Ready" event of an attack clip is held to the same timing, so this keeps
                // the move's duration in step with its animation.
                EXPECT_FLOAT_EQ(m->duration, t->ready);
            }
            EXPECT_GT(m->damage, 0);
            EXPECT_GT(m->CollSize, 0.0f);
            EXPECT_GT(m->collDistance, 0.0f);
        }
    }
}

TEST(Fighters, EverySoundTheyAndTheFightNameExists) {
    engine::testing::TestEngine te;  // points the data folder at the build's assets
    // Starts with names that are listed by hand and then grows from the data. Being a set, it
    // loads a sound shared by several fighters once.
    std::set<std::string> sounds = {
        "Music",       "FootStep",    "Drop",          "DefendHit", "EnemyDeath", "EnemyGroundPunchHit",
        "ButtonStart", "ButtonClick", "LevelComplete", "LevelFail"};
    for (const FighterDefinition& f : content::Fighters()) {
        // Added without the empty check that the voices get below: each move must name a hit
        // sound, and an empty name fails in the last loop.
        for (const game::DamageObject* m : allMoves(f)) sounds.insert(m->hitSFX);
        for (const std::string* voice : {&f.hitVoiceSFX, &f.knockdownVoiceSFX, &f.DeathVoiceSFX, &f.defenceHitSFX,
                                         &f.jumpUpVoice, &f.jumpLandVoice})
            if (!voice->empty()) sounds.insert(*voice);
    }
    // A "PlaySFX" event must carry its sound name as a string, since std::get throws for another
    // type.
    for (const auto& [name, clip] : content::FighterClips())
        for (const auto& e : clip->events)
            if (e.functionName == "PlaySFX") sounds.insert(std::get<std::string>(e.argument));
    for (const std::string& name : sounds) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(name.empty());
        auto clip = engine::AudioClip::Load(name);
        ASSERT_TRUE(clip);
        // Each sound must be mono at 22050 samples per second. The length limit is 16 seconds for
        // "Music" and 1.5 for the rest.
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->frequency, 22050);
        EXPECT_GT(clip->length, 0.0f);
        EXPECT_LE(clip->length, name == "Music" ? 16.0f : 1.5f);
    }
}

TEST(Fighters, EveryFighterBuildsItsModelForBothSides) {
    engine::testing::TestEngine te;
    for (const FighterDefinition& f : content::Fighters()) {
        for (FighterRole role : {FighterRole::Player, FighterRole::Opponent}) {
            SCOPED_TRACE(f.id + (role == FighterRole::Player ? " player" : " opponent"));
            engine::GameObject* root = engine::GameObject::Create(f.id);
            content::FighterModel m = content::BuildFighterModel(f, *root, role);
            ASSERT_NE(m.object, nullptr);
            // The model hangs below the root it was given, so moving or turning the root carries
            // it along.
            EXPECT_EQ(m.object->parentObject(), root);
            ASSERT_NE(m.rig, nullptr);
            // One rig joint is expected for each joint of the figure, including those that have no
            // visible part.
            EXPECT_EQ(m.rig->joints().size(), f.figure.joints.size());
            ASSERT_NE(m.weaponBone, nullptr);
            EXPECT_EQ(m.weaponBone->gameObject().name, content::joint::kHandR);
            ASSERT_NE(m.animator, nullptr);
            // Holds only if asking for a role's controller again returns the same one, so a
            // fighter's model must not get a private copy.
            EXPECT_EQ(m.animator->runtimeAnimatorController, content::FighterController(role));
        }
    }
}

TEST(Fighters, ModelFacesTheSideItAttacksTowards_table) {
    // A fighter facing d attacks along world right * d; the player's root looks along
    // forward * -d, the opponent's along forward * d.
    engine::testing::TestEngine te;
    const FighterDefinition& f = content::Fighters().front();
    for (FighterRole role : {FighterRole::Player, FighterRole::Opponent}) {
        for (int d : {1, -1}) {
            SCOPED_TRACE(std::to_string(d) + (role == FighterRole::Player ? " player" : " opponent"));
            engine::GameObject* root = engine::GameObject::Create("Fighter");
            // For d = 1 the player's root looks along -z and the opponent's along +z, yet both
            // models must face +x. The builder therefore has to turn the model against its root by
            // role.
            float look = role == FighterRole::Player ? static_cast<float>(-d) : static_cast<float>(d);
            root->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward() * look));
            content::FighterModel m = content::BuildFighterModel(f, *root, role);
            engine::Vector3 front = m.object->transform().forward();
            // The small margin absorbs rounding in the rotations.
            EXPECT_NEAR(front.x, static_cast<float>(d), 1e-4f);
            EXPECT_NEAR(front.z, 0.0f, 1e-4f);
        }
    }
}

// Collects the clip events that reach the model object (where the unit animator listens).
struct EventProbe : engine::MonoBehaviour {
    // Kept in order of arrival, with the game time at which each event came in.
    std::vector<std::pair<std::string, float>> calls;
    void Awake() override {
        for (const char* name : {"Check4Hit", "Ready", "PlaySFX"}) {
            std::string n = name;
            // The name is captured by value because the handler runs long after the loop variable
            // is gone. The time is read inside the handler, when the event arrives.
            OnMessage(n, [this, n](const engine::MessageArg&) { calls.emplace_back(n, engine::Time::time); });
        }
    }
};

TEST(Fighters, AnAttackOnTheBuiltModel_sendsItsEventsToTheModel) {
    engine::testing::TestEngine te;
    // Here the engine's own steps move the animator, not direct Advance calls, so the system must
    // be added first.
    te.engine().AddSystem<engine::AnimationSystem>();
    engine::GameObject* root = engine::GameObject::Create("Opponent");
    content::FighterModel m =
        content::BuildFighterModel(*content::FindFighter("IronBolt"), *root, FighterRole::Opponent);
    // The probe sits on the model object and not on the root, because that is where the events are
    // expected.
    auto* probe = m.object->AddComponent<EventProbe>();
    // A few steps come first, so the fighter is set up and idle before the attack begins.
    te.step(5);
    m.animator->SetTrigger("Punch2");
    // No step lies between the trigger and this reading, so event times can be measured from it.
    float start = engine::Time::time;
    // Long enough for the whole punch and the return to Idle that the last line checks.
    te.advance(0.6);
    const content::MoveTiming* t = content::FindMoveTiming("Punch2");
    std::vector<std::string> order;
    for (const auto& [name, at] : probe->calls) {
        order.push_back(name);
        if (name == "Check4Hit") {
            // Events go out on whole frames, so the arrival may be a little off the exact time in
            // the table.
            EXPECT_NEAR(at - start, t->impact, 0.05f);
        }
        if (name == "Ready") {
            EXPECT_NEAR(at - start, t->ready, 0.05f);
        }
    }
    // Compares the whole list, so a missing, repeated or misplaced event fails. It also catches
    // the case of no events at all, in which the loop above checks nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"PlaySFX", "Check4Hit", "Ready"}));
    EXPECT_TRUE(m.animator->IsInState("Idle"));
}

}  // namespace
