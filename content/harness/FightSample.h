// What the frame trace and the fight hash read of each fighter at the end of a frame: every
// object with a fighter role, the player's side first, then the opponents by name.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/UNITSTATE.h"

namespace content {

struct FighterSample {
    std::string name;  // Autopilot::DisplayNameOf: the opponent's display name, the roster name
    bool player = false;
    game::UNITSTATE state = game::UNITSTATE::IDLE;
    std::string anim;       // the animator's state, or the one it blends into
    double clipTime = 0.0;  // seconds into that state's clip (keeps growing while it loops)
    engine::Vector3 position;
    int hp = 0;
    int facing = 0;  // 1 = Left (towards +x), -1 = Right
};

std::vector<FighterSample> SampleFighters();
// "IDLE", "WALK", ... as the enumeration spells them.
const char* UnitStateName(game::UNITSTATE state);

}  // namespace content
