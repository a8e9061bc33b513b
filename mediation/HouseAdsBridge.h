// What the mediation side reads and calls of the house ads: whether the GIF cache holds a decoded
// GIF, whether the first full-screen picture is saved, and the native panel's fallbacks after an
// AdMob big-banner failure. Each reads the house-ad classes; the scenario tool and tests may put
// a fixed answer in place of the two cache questions.
#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace houseads {
class NativeAdTest;
}

namespace mediation {

class AdsManagerMainMenu;

struct HouseAdsBridge {
    // Fixed answers in place of the caches (unset: ask the house-ad classes).
    static inline std::function<bool()> gifCachedOverride;
    static inline std::function<bool()> fullFirstAvailableOverride;

    // `allGifs` of the GIF loader's `Gifs` has an entry.
    static bool GifCached();
    // `is_firstAvailable` of the full-screen picture saver.
    static bool FullFirstAvailable();
    // On the native panel (`native_ins`), if there is one: `admobFail` true, then `showGif` when
    // its `fbFail` is set, otherwise its `ReadyToNative` routine, hosted by `host`.
    static void BigBannerFailed(AdsManagerMainMenu& host);
    // The panel's own ways to run showGif and ReadyToNative for another host (the panel sets
    // them when it wakes, so the routine holds a checked handle to it); unset: called directly.
    static inline std::function<void(houseads::NativeAdTest&)> panelShowGif;
    static inline std::function<engine::Routine(houseads::NativeAdTest&)> panelReadyToNative;
};

}  // namespace mediation
