/*
 * Prepares the ads as a level begins: subscribes the cross-button handler, clears the shared
 * mainmenufirst flag and requests an interstitial, leaving the banner to the handler.
 */
#include "menus/LevelPlayerPrefab.h"

#include "adsdk/detail/AdLinks.h"
#include "engine/core/Time.h"

namespace menus {

namespace links = ZelAdSdk::links;

void LevelPlayerPrefab::Start() {
    links::SetFbIdSelector(0);
    subscribe();
    engine::Time::timeScale = 1.0f;
    MainMenuPrefab::mainmenufirst = false;
    links::SetBigBannerShowing(false);
    links::ShowAd("gp");
}

void LevelPlayerPrefab::OnCrossBtn_loadBanner() {
    if (!links::NativeBannerUp()) links::LoadBanner();
}

}  // namespace menus
