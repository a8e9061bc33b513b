/*
 * Prepares an in-game screen: it subscribes to the cross-button event, restores normal speed and,
 * on Android, hides the banners left from earlier screens before it requests a smart banner, which
 * is requested again after a house ad closes unless a native banner is up.
 */
#include "menus/GameplayPrefab.h"

#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "mediation/ScreenAdCalls.h"

namespace menus {

void GameplayPrefab::Start() {
    subscribe();
    engine::Time::timeScale = 1.0f;
    MainMenuPrefab::mainmenufirst = false;
    mediation::screen::SetFbIdSelector(2);
    if (engine::Application::platform == engine::RuntimePlatform::Android) {
        mediation::screen::HideBigBannerHelper();
        mediation::screen::HideBanner();
        mediation::screen::RequestSmartBanner();
    }
}

void GameplayPrefab::OnCrossBtn_loadBanner() {
    if (!mediation::screen::NativeBannerUp()) mediation::screen::RequestSmartBanner();
}

}  // namespace menus
