// The AdMob adapter's banners are instance operations: they reach the adapter living in the ad
// manager object, and do nothing while that object has not been created.
#include "content/FightAdRoutes.h"

#include "adsdk/AGameUtils.h"
#include "game/FightAdCalls.h"
#include "mediation/AdCalling.h"
#include "mediation/AdsManagerMainMenu.h"

namespace content {

void InstallFightAdRoutes() {
    using mediation::AdsManagerMainMenu;
    game::FightAdCalls::SetRoutes({
        .showAd = [](const std::string& placement) { mediation::AdCalling::showAd(placement); },
        .bigBannerShown = [] { return AdsManagerMainMenu::big_bannerView != nullptr; },
        .hide_Big_banner =
            [] {
                if (auto* admob = AdsManagerMainMenu::instance.get()) admob->hide_Big_banner();
            },
        .request_smart_banner =
            [] {
                if (auto* admob = AdsManagerMainMenu::instance.get()) admob->request_smart_banner();
            },
        .rateUsLink = [] { ZelAdSdk::AGameUtils::rateUsLink(); },
    });
}

}  // namespace content
