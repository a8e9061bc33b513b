// What the mediation manager asks of the house ads, which sit above it: whether the GIF cache
// holds a decoded GIF, whether the first full-screen picture is saved, and the native panel's
// fallback after an AdMob big-banner failure. The routes are installed at start by content/ (the
// scenario tool and tests install fixed answers); an unwired route answers false and does nothing.
#pragma once

#include <functional>

namespace engine {
class Behaviour;
}

namespace mediation {

class HouseAdCalls {
public:
    struct Routes {
        // `allGifs` of the GIF loader's `Gifs` has an entry.
        std::function<bool()> GifCached;
        // `is_firstAvailable` of the full-screen picture saver.
        std::function<bool()> FullFirstAvailable;
        // The native panel's answer to a failed AdMob big banner; routines it needs run on `host`.
        std::function<void(engine::Behaviour& host)> BigBannerFailed;
    };
    static void SetRoutes(Routes routes);

    static bool GifCached();
    static bool FullFirstAvailable();
    static void BigBannerFailed(engine::Behaviour& host);

private:
    static inline Routes routes;
};

}  // namespace mediation
