/*
 * Forwards requests to the handlers given to SetRoutes, testing each one first because calling an
 * empty std::function throws; an unset timer route answers false.
 */
#include "houseads/HouseAdStartupCalls.h"

namespace houseads {

void HouseAdStartupCalls::SetRoutes(Routes next) { routes = std::move(next); }

void HouseAdStartupCalls::StartupFollowUp() {
    if (routes.StartupFollowUp) routes.StartupFollowUp();
}

bool HouseAdStartupCalls::SetNextSceneTimer(float seconds) {
    return routes.SetNextSceneTimer && routes.SetNextSceneTimer(seconds);
}

void HouseAdStartupCalls::ShowSecondSplash() {
    if (routes.ShowSecondSplash) routes.ShowSecondSplash();
}

}  // namespace houseads
