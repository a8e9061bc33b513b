/*
 * Makes the main menu's ad requests and holds the cross-button subscription that the other ad
 * screens inherit. The static mainmenufirst skips the "selection" interstitial on the first
 * opening; LevelPlayerPrefab clears it too, so a menu opened after a level asks for the ad.
 */
#include "menus/MainMenuPrefab.h"

#include "adsdk/detail/AdLinks.h"
#include "engine/core/Time.h"

namespace menus {

namespace links = ZelAdSdk::links;

void CrossButtonListener::subscribe() {
    // An earlier subscription is dropped first, so repeated calls leave one handler; 0 means none.
    if (subscription_ != 0) links::UnsubscribeCrossButton(subscription_);
    subscription_ = links::SubscribeCrossButton([this] { OnCrossBtn_loadBanner(); });
}

void CrossButtonListener::OnDisable() {
    if (subscription_ != 0) links::UnsubscribeCrossButton(subscription_);
    subscription_ = 0;
}

void MainMenuPrefab::Start() {
    links::SetNativeStart(true);
    links::SetFullScreenLoadingScene(false);
    links::HideBigBannerHelper();
    links::HideBanner();
    subscribe();
    engine::Time::timeScale = 1.0f;
    if (!mainmenufirst) {
        links::SetFbIdSelector(0);
        links::HideAdmobBanner();
        links::SetBigBannerShowing(false);
        links::ShowAd("selection");
    }
    links::LoadBanner();
    mainmenufirst = false;
}

void MainMenuPrefab::OnCrossBtn_loadBanner() {
    if (!links::NativeBannerUp()) links::LoadBanner();
}

}  // namespace menus
