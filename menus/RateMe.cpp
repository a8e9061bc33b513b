/*
 * Closes the rate panel and goes on to the daily reward if its switch is on. RateNow also sends an
 * event, and opens the store page last, when the menu is already in its next state.
 */
#include "menus/RateMe.h"

#include "adsdk/AGameUtils.h"
#include "adsdk/AnalyticsEvent.h"
#include "adsdk/CorvixAds.h"
#include "menus/WelcomeReward.h"

namespace menus {

namespace {
void DailyRewardIfOn() {
    if (!ZelAdSdk::CorvixAds::AD_DailyRewardFlag) return;
    if (WelcomeReward* welcome = WelcomeReward::Welcome_ins.get()) welcome->ShowDailyReward();
}
}  // namespace

void RateMe::RateNow() {
    ZelAdSdk::AnalyticsEvent::Send("RateUs MainMenu");
    if (RatePanel) RatePanel->SetActive(false);
    DailyRewardIfOn();
    ZelAdSdk::AGameUtils::rateUsLink();
}

void RateMe::RateLater() {
    if (RatePanel) RatePanel->SetActive(false);
    DailyRewardIfOn();
}

}  // namespace menus
