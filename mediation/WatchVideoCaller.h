// The rewarded-video button: each press replaces its one videocomplete subscription and asks the
// manager for a video; each reward adds 100 coins to the running total stored as "TotalEarning".
// The total carries on from the stored value when there is one (the scene value otherwise), so a
// restart loses no coins.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "mediation/AdEvent.h"

namespace mediation {

class WatchVideoCaller : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t kReward = 100;

    std::int32_t rewardamount = 0;
    // Told of each reward with its amount, after "TotalEarning" is stored (the game's wallet).
    std::function<void(std::int32_t)> rewarded;

    void Start() override;
    void showvideo();
    void increasetext(const void* sender, const EventArgs& args);
};

}  // namespace mediation
