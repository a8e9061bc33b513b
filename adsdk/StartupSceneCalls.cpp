/*
 * Stores the installed scene routes and forwards the hide request to them.
 */
#include "adsdk/StartupSceneCalls.h"

namespace ZelAdSdk {

void StartupSceneCalls::SetRoutes(Routes next) { routes = std::move(next); }

void StartupSceneCalls::HideHomeAdPanel() {
    if (routes.HideHomeAdPanel) routes.HideHomeAdPanel();
}

}  // namespace ZelAdSdk
