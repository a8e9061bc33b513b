// The fighter controllers. Parameters the fight code writes (through the unit animator):
//
//   both sides   float  "MovementSpeed"   (the opponent writes it negative while backing off)
//                bool   "isGrounded"
//                trigger "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp"
//                trigger the moves' animTrigger: "Punch1", "Punch2", "Punch3", "Kick1", "Kick2",
//                        "Kick3", "JumpKick", "GroundPunch", "GroundKick"
//   player       bool   "Falling", "JumpInProgress", "JumpKickActive", "Defend" (the stance), "Death"
//                trigger "JumpUp", "Pickup", "WeaponAttack" (the weapons' move)
//   opponent     trigger "Idle", "Defend" (a blocked hit), "GroundHit", "Death"
//                bool   "isDead"
//
// "Defend" and "Death" are a bool for the player and a trigger for the opponent, which is why
// each side has its own controller. Every move from any state waits until the fighter is alive
// ("Death" / "isDead" not set), except the death itself and, for the opponent, the ground hit
// that plays when it dies on the floor.
//
// The opponent's "Idle" is declared but starts no transition: its AI fires it every frame while
// it waits, so a transition on it would keep it set and cut a later move short. Its return to
// idle follows "MovementSpeed" and each clip's own end, which is what the AI's Ready intends.
#include "content/FighterAnimations.h"

#include "content/FighterAnimationClips.h"
#include "content/FighterMoves.h"
#include "content/detail/ControllerBuilder.h"
#include "engine/core/Debug.h"

namespace content {

namespace {

using detail::Condition;
using detail::ControllerBuilder;
using detail::TransitionSettings;
using Mode = engine::AnimatorConditionMode;
using Type = engine::AnimatorParameterType;

constexpr float kBlendIn = 0.05f;
constexpr float kBlend = 0.1f;
constexpr float kLocomotionBlend = 0.15f;

const std::vector<std::string> kSharedTriggers = {"Hit1",           "Hit2",          "KnockDown_Up",
                                                  "KnockDown_Down", "KnockDown_End", "StandUp"};

Condition on(const std::string& trigger) { return {trigger, Mode::If}; }
Condition isSet(const std::string& flag) { return {flag, Mode::If}; }
Condition isClear(const std::string& flag) { return {flag, Mode::IfNot}; }
Condition above(const std::string& value, float threshold) { return {value, Mode::Greater, threshold}; }
Condition below(const std::string& value, float threshold) { return {value, Mode::Less, threshold}; }

TransitionSettings blend(float duration) { return {duration, std::nullopt, false}; }
TransitionSettings restartable(float duration) { return {duration, std::nullopt, true}; }
TransitionSettings atEnd() { return {kBlend, 1.0f, false}; }
TransitionSettings atReady(const std::string& move) {
    const MoveTiming* t = FindMoveTiming(move);
    if (!t || t->ready <= 0.0f || t->length <= 0.0f) return atEnd();
    return {kBlend, t->ready / t->length, false};
}

void addState(ControllerBuilder& b, const std::string& name, bool loop = false) {
    b.State(name, FighterClip(name), loop);
}

std::vector<std::string> attackTriggers(FighterRole role) {
    std::vector<std::string> out;
    for (const MoveTiming& t : AttackMoveTimings()) {
        bool playerOnly = t.trigger == "JumpKick" || t.trigger == "WeaponAttack";
        if (role == FighterRole::Player || !playerOnly) out.push_back(t.trigger);
    }
    return out;
}

engine::AnimatorController build(FighterRole role) {
    const bool player = role == FighterRole::Player;
    const std::string alive = player ? "Death" : "isDead";
    ControllerBuilder b(player ? kPlayerControllerName : kOpponentControllerName);

    b.Parameter("MovementSpeed", Type::Float);
    b.Parameter("isGrounded", Type::Bool, true);
    for (const std::string& t : kSharedTriggers) b.Parameter(t, Type::Trigger);
    for (const std::string& t : attackTriggers(role)) b.Parameter(t, Type::Trigger);
    if (player) {
        for (const char* flag : {"Falling", "JumpInProgress", "JumpKickActive", "Defend", "Death"})
            b.Parameter(flag, Type::Bool);
        for (const char* t : {"JumpUp", "Pickup"}) b.Parameter(t, Type::Trigger);
    } else {
        for (const char* t : {"Idle", "Defend", "GroundHit", "Death"}) b.Parameter(t, Type::Trigger);
        b.Parameter("isDead", Type::Bool);
    }

    addState(b, "Idle", true);
    addState(b, "Walk", true);
    for (const std::string& t : attackTriggers(role)) addState(b, t);
    for (const char* s : {"Hit1", "Hit2", "KnockDownUp", "KnockDownDown", "KnockDownEnd", "StandUp", "Death"})
        addState(b, s);
    if (player) {
        for (const char* s : {"JumpUp", "Land", "Pickup"}) addState(b, s);
        addState(b, "Fall", true);
        addState(b, "Defend", true);
    } else {
        addState(b, "WalkBack", true);
        addState(b, "DefendHit");
        addState(b, "GroundHit");
    }

    // From any state, the death first; everything else only while alive.
    if (player) {
        b.AnyState("Death", {isSet("Death")}, blend(kBlend));
    } else {
        b.AnyState("Death", {on("Death")}, blend(kBlend));
        b.AnyState("GroundHit", {on("GroundHit")}, restartable(kBlendIn));
    }
    b.AnyState("KnockDownUp", {on("KnockDown_Up"), isClear(alive)}, restartable(kBlend));
    b.AnyState("KnockDownDown", {on("KnockDown_Down"), isClear(alive)}, restartable(kBlend));
    b.AnyState("KnockDownEnd", {on("KnockDown_End"), isClear(alive)}, restartable(kBlendIn));
    b.AnyState("StandUp", {on("StandUp"), isClear(alive)}, restartable(kBlend));
    b.AnyState("Hit1", {on("Hit1"), isClear(alive)}, restartable(kBlendIn));
    b.AnyState("Hit2", {on("Hit2"), isClear(alive)}, restartable(kBlendIn));
    for (const std::string& t : attackTriggers(role)) b.AnyState(t, {on(t), isClear(alive)}, restartable(kBlendIn));
    if (player) {
        b.AnyState("Pickup", {on("Pickup"), isClear(alive)}, restartable(kBlendIn));
        b.AnyState("JumpUp", {on("JumpUp"), isClear(alive)}, restartable(kBlendIn));
    } else {
        b.AnyState("DefendHit", {on("Defend"), isClear(alive)}, restartable(kBlendIn));
    }

    // Moves and reactions end by themselves; the lying states hold until a stand-up or a hit.
    // A move hands over to idle at its "Ready", when the fighter's state goes back to IDLE, so no
    // frame plays the end of an attack while the fighter already walks or stands; the clip's tail
    // plays on in the blend.
    for (const std::string& t : attackTriggers(role))
        if (t != "JumpKick") b.Transition(t, "Idle", {}, atReady(t));
    for (const char* s : {"Hit1", "Hit2", "StandUp"}) b.Transition(s, "Idle", {}, atEnd());

    if (player) {
        b.Transition("Idle", "Walk", {above("MovementSpeed", 0.1f)}, blend(kLocomotionBlend));
        b.Transition("Walk", "Idle", {below("MovementSpeed", 0.1f)}, blend(kLocomotionBlend));
        b.Transition("Pickup", "Idle", {}, atEnd());
        for (const char* s : {"Idle", "Walk"}) b.Transition(s, "Defend", {isSet("Defend")}, blend(kBlendIn));
        b.Transition("Defend", "Idle", {isClear("Defend")}, blend(kBlend));
        for (const char* s : {"Idle", "Walk", "JumpUp", "Land"})
            b.Transition(s, "Fall", {isSet("Falling")}, blend(kLocomotionBlend));
        b.Transition("JumpUp", "Land", {isClear("JumpInProgress")}, blend(kBlendIn));
        b.Transition("Fall", "Land", {isSet("isGrounded")}, blend(kBlendIn));
        b.Transition("JumpKick", "Land", {isClear("JumpKickActive")}, blend(kBlendIn));
        b.Transition("Land", "Idle", {}, atEnd());
    } else {
        // Backing off is a negative speed: the walk states look at the sign before the size.
        for (const char* s : {"Idle", "Walk"})
            b.Transition(s, "WalkBack", {below("MovementSpeed", -0.1f)}, blend(kLocomotionBlend));
        for (const char* s : {"Idle", "WalkBack"})
            b.Transition(s, "Walk", {above("MovementSpeed", 0.1f)}, blend(kLocomotionBlend));
        b.Transition("Walk", "Idle", {below("MovementSpeed", 0.1f)}, blend(kLocomotionBlend));
        b.Transition("WalkBack", "Idle", {above("MovementSpeed", -0.1f)}, blend(kLocomotionBlend));
        b.Transition("DefendHit", "Idle", {}, atEnd());
    }

    for (const std::string& problem : b.problems())
        engine::Debug::LogError(std::string("fighter controller: ") + problem);
    return b.Build();
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> FighterController(FighterRole role) {
    static const auto player = std::make_shared<const engine::AnimatorController>(build(FighterRole::Player));
    static const auto opponent = std::make_shared<const engine::AnimatorController>(build(FighterRole::Opponent));
    return role == FighterRole::Player ? player : opponent;
}

}  // namespace content
