/*
 * Resets the ad layer when the menu opens and keeps a banner coming afterwards. Start hides the
 * current banners, subscribes to the cross-button event and requests a new banner; the event then
 * requests another one while no native banner is up.
 */
#include "menus/MainMenuPrefab.h"

#include "engine/core/Time.h"
#include "houseads/ScreenHouseAdCalls.h"
#include "mediation/ScreenAdCalls.h"

namespace menus {

void CrossButtonListener::subscribe() {
    // Releasing the old id first keeps one handler per object if Start runs again; 0 means not
    // subscribed.
    if (subscription_ != 0) mediation::screen::UnsubscribeCrossButton(subscription_);
    subscription_ = mediation::screen::SubscribeCrossButton([this] { OnCrossBtn_loadBanner(); });
}

void CrossButtonListener::OnDisable() {
    if (subscription_ != 0) mediation::screen::UnsubscribeCrossButton(subscription_);
    subscription_ = 0;
}

void MainMenuPrefab::Start() {
    houseads::screen::SetNativeStart(true);
    houseads::screen::SetFullScreenLoadingScene(false);
    mediation::screen::HideBigBannerHelper();
    mediation::screen::HideBanner();
    subscribe();
    engine::Time::timeScale = 1.0f;
    // The flag is static, so it outlives this object and a return to the menu does show the
    // interstitial.
    if (!mainmenufirst) {
        mediation::screen::SetFbIdSelector(0);
        mediation::screen::HideAdmobBanner();
        mediation::screen::SetBigBannerShowing(false);
        mediation::screen::ShowAd("selection");
    }
    mediation::screen::LoadBanner();
    mainmenufirst = false;
}

void MainMenuPrefab::OnCrossBtn_loadBanner() {
    if (!mediation::screen::NativeBannerUp()) mediation::screen::LoadBanner();
}

}  // namespace menus
