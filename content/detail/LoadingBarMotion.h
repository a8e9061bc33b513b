// Moves the start-up loading bar at the speed its animator's "Barspeed" gives: slowly towards
// nine tenths while the ad system comes up (speed 0.2 covers that over the 25 s clock), and on to
// full in the last moment once the scene hurries (10 or 30).
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

class LoadingBarMotion : public engine::MonoBehaviour {
public:
    void Update() override;
};

}  // namespace content
