/*
 * Forwards each call to the route last given to SetRoutes, testing it first because calling an
 * empty std::function throws std::bad_function_call.
 */
#include "mediation/HouseAdCalls.h"

namespace mediation {

void HouseAdCalls::SetRoutes(Routes next) { routes = std::move(next); }

bool HouseAdCalls::GifCached() { return routes.GifCached && routes.GifCached(); }

bool HouseAdCalls::FullFirstAvailable() { return routes.FullFirstAvailable && routes.FullFirstAvailable(); }

void HouseAdCalls::BigBannerFailed(engine::Behaviour& host) {
    if (routes.BigBannerFailed) routes.BigBannerFailed(host);
}

}  // namespace mediation
