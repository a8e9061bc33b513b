// The moves every fighter shares: the animator trigger, the clip's length, its impact frame
// ("Check4Hit") and the moment it is over ("Ready"). Fighters differ in what a move does
// (damage, reach, sound, knock-down); the timing lives here once, so a move's duration always
// equals the frame at which its clip says "Ready".
#pragma once

#include <string>
#include <vector>

#include "game/DamageObject.h"

namespace content {

struct MoveTiming {
    std::string trigger;  // the animator trigger, also the name of its state and clip
    float length;         // seconds of clip
    float impact;         // "Check4Hit"; negative: the move has no impact frame of its own
    float ready;          // "Ready" and the move's duration; negative: the move sends no "Ready"
};

// The attack moves, in this order: punches 1..3, kicks 1..3, the jump kick, the ground punch and
// kick, the weapon swing, the gun shot and the knife throw. The jump kick has neither event: its
// hits come from the fighter's jump-kick routine, and the landing ends it. The shot and the
// throw have no impact frame either: their clips launch a projectile ("SpawnProjectile").
const std::vector<MoveTiming>& AttackMoveTimings();
// The timing of the move with that trigger, or null.
const MoveTiming* FindMoveTiming(const std::string& trigger);

// What one fighter's version of a move does.
struct MoveEffect {
    int damage = 10;
    std::string hitSFX;
    float reach = 0.9f;   // hit box centre ahead of the fighter
    float height = 1.2f;  // hit box centre above the fighter's feet
    float size = 0.7f;    // hit box edge
    bool knockDown = false;
    bool defenceOverride = false;
};

// The DamageObject of `trigger` with the shared timing and the fighter's effect. Ground moves
// are flagged as ground attacks. A trigger without a timing keeps the default duration (1 s).
game::DamageObject MakeMove(const std::string& trigger, const MoveEffect& effect);

}  // namespace content
