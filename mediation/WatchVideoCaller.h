// The rewarded-video button: each press replaces its one videocomplete subscription and asks the
// manager for a video; each reward adds 100 coins to the running total stored as "TotalEarning".
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "mediation/AdEvent.h"

namespace mediation {

class WatchVideoCaller : public engine::MonoBehaviour {
public:
    std::int32_t rewardamount = 0;

    void showvideo();
    void increasetext(const void* sender, const EventArgs& args);
};

}  // namespace mediation
