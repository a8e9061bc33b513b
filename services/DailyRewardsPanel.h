// Stand-in for the daily-rewards component: a seven-day calendar panel. One claim a day; a claim
// on the day after the last one moves to the next day of the calendar, a missed day starts it
// again at day 1, and day 7 is followed by day 1. The last claim (its day number and calendar
// day) is stored in preferences, so the calendar survives restarts; each claim adds its coins
// to "Cash" and goes to the service journal as "dailyrewards".
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

class DailyRewardsPanel : public engine::MonoBehaviour {
public:
    static constexpr std::array<int, 7> kCoins{100, 150, 200, 300, 400, 600, 1000};
    // Days since 1970-01-01 in local time; tests pin it.
    static inline std::optional<std::int64_t> todayOverride;
    static std::int64_t Today();

    // 0..6: the calendar day the next claim gives (the one after the last claim, or the first).
    static int NextDay();
    static bool CanClaimToday();
    // Claims today's reward; false when it was already claimed today.
    static bool Claim();

    // Builds the calendar under this object (a screen rectangle) when it wakes.
    void Awake() override;
    void OnEnable() override;
    void Refresh();

    static constexpr const char* kClaimButtonName = "DailyRewardClaim";
    static constexpr const char* kCloseButtonName = "DailyRewardClose";

private:
    std::array<engine::Ref<engine::Text>, 7> dayLabels_;
    engine::Ref<engine::Button> claim_;
    engine::Ref<engine::Text> status_;
};

}  // namespace services
