// Move timings shared by the fighter data and the fighter clips.
#include "content/FighterMoves.h"

namespace content {

const std::vector<MoveTiming>& AttackMoveTimings() {
    static const std::vector<MoveTiming> timings = {
        {"Punch1", 0.40f, 0.15f, 0.35f},     {"Punch2", 0.45f, 0.18f, 0.40f},
        {"Punch3", 0.60f, 0.28f, 0.55f},     {"Kick1", 0.50f, 0.22f, 0.45f},
        {"Kick2", 0.55f, 0.25f, 0.50f},      {"Kick3", 0.70f, 0.33f, 0.65f},
        {"JumpKick", 0.30f, -1.0f, -1.0f},   {"GroundPunch", 0.60f, 0.30f, 0.55f},
        {"GroundKick", 0.60f, 0.28f, 0.55f}, {"WeaponAttack", 0.55f, 0.25f, 0.50f},
        {"FireGun", 0.70f, -1.0f, 0.65f},    {"ThrowWeapon", 0.60f, -1.0f, 0.55f},
    };
    return timings;
}

// A linear search by exact name. The pointer leads into the static table, so it stays valid after
// the call. Null for an unknown trigger is what lets MakeMove leave the default duration alone.
const MoveTiming* FindMoveTiming(const std::string& trigger) {
    for (const MoveTiming& t : AttackMoveTimings())
        if (t.trigger == trigger) return &t;
    return nullptr;
}

game::DamageObject MakeMove(const std::string& trigger, const MoveEffect& effect) {
    game::DamageObject d;
    d.animTrigger = trigger;
    d.damage = effect.damage;
    // The jump kick lasts until the landing; its duration is never waited on.
    if (const MoveTiming* timing = FindMoveTiming(trigger))
        d.duration = timing->ready > 0.0f ? timing->ready : timing->length;
    d.hitSFX = effect.hitSFX;
    d.knockDown = effect.knockDown;
    d.DefenceOverride = effect.defenceOverride;
    // Matched by name, so another ground move would need its trigger added here to get the flag.
    d.isGroundAttack = trigger == "GroundPunch" || trigger == "GroundKick";
    d.CollSize = effect.size;
    d.collDistance = effect.reach;
    d.collHeight = effect.height;
    return d;
}

}  // namespace content
