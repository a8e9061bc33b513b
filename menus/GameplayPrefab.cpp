/*
 * Sets up the ads for gameplay: on Android the big and ordinary banners are hidden before the
 * smart one is requested.
 */
#include "menus/GameplayPrefab.h"

#include "adsdk/detail/AdLinks.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"

namespace menus {

namespace links = ZelAdSdk::links;

void GameplayPrefab::Start() {
    subscribe();
    engine::Time::timeScale = 1.0f;
    MainMenuPrefab::mainmenufirst = false;
    links::SetFbIdSelector(2);
    if (engine::Application::platform == engine::RuntimePlatform::Android) {
        links::HideBigBannerHelper();
        links::HideBanner();
        links::RequestSmartBanner();
    }
}

void GameplayPrefab::OnCrossBtn_loadBanner() {
    // Requests nothing while a native banner is up, so the two do not compete.
    if (!links::NativeBannerUp()) links::RequestSmartBanner();
}

}  // namespace menus
