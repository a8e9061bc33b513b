/*
 * Opens at most one step of the chain at Start: welcome, rate or daily reward, in that order. A
 * stored 0 means the panel has not been shown, and 1 is written as it opens, not when it is
 * answered. GetReward goes on from the welcome panel, and RateMe goes on from the rate panel
 * through Welcome_ins.
 */
#include "menus/WelcomeReward.h"

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/PlayerPrefs.h"

namespace menus {

using ZelAdSdk::CorvixAds;

namespace {
void Show(const engine::Ref<engine::GameObject>& go) {
    if (go) go->SetActive(true);
}
}  // namespace

void WelcomeReward::ShowDailyReward() {
    Show(DailyRewardButton);
    Show(DailyRewardPanel);
}

void WelcomeReward::Start() {
    Welcome_ins = this;
    if (CorvixAds::AD_WellcomeRewardFlag && engine::PlayerPrefs::GetInt("WellcomeReward") == 0) {
        engine::Debug::Log(" AD_WellcomeRewardFlag true");
        engine::PlayerPrefs::SetInt("WellcomeReward", 1);
        Show(Welcome);
    } else if (CorvixAds::RatePanelMainD && engine::PlayerPrefs::GetInt("RatePanal") == 0) {
        engine::PlayerPrefs::SetInt("RatePanal", 1);
        Show(Rate);
    } else if (CorvixAds::AD_DailyRewardFlag) {
        engine::Debug::Log("Daily bonus");
        ShowDailyReward();
    }
}

void WelcomeReward::GetReward(int) {
    if (Welcome) Welcome->SetActive(false);
    // With all three switches on and nothing stored, the first visit shows welcome, then rate
    // here; the next visit goes straight to the daily reward.
    if (CorvixAds::RatePanelMainD && engine::PlayerPrefs::GetInt("RatePanal") == 0) {
        engine::PlayerPrefs::SetInt("RatePanal", 1);
        Show(Rate);
        engine::Debug::Log("RatePanelMainD true");
    } else if (CorvixAds::AD_DailyRewardFlag) {
        ShowDailyReward();
    }
}

}  // namespace menus
