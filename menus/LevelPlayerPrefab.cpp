/*
 * Sets up the start of a level, resetting the game speed and the shared ad flags before it asks
 * for the interstitial; when a house ad closes, the banner is loaded again unless a native one is
 * up.
 */
#include "menus/LevelPlayerPrefab.h"

#include "engine/core/Time.h"
#include "mediation/ScreenAdCalls.h"

namespace menus {

void LevelPlayerPrefab::Start() {
    mediation::screen::SetFbIdSelector(0);
    subscribe();
    engine::Time::timeScale = 1.0f;
    MainMenuPrefab::mainmenufirst = false;
    mediation::screen::SetBigBannerShowing(false);
    mediation::screen::ShowAd("gp");
}

void LevelPlayerPrefab::OnCrossBtn_loadBanner() {
    if (!mediation::screen::NativeBannerUp()) mediation::screen::LoadBanner();
}

}  // namespace menus
