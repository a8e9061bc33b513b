// What the mediation side reads and calls of the house ads: whether a decoded GIF and a first
// full-screen picture are cached, and the native panel's AdMob/Audience Network fallbacks. The
// house-ad classes fill these in when they come up; until then nothing counts as available.
#pragma once

#include <functional>

namespace mediation {

struct HouseAdsBridge {
    // The GIF cache holds at least one decoded GIF.
    static inline std::function<bool()> gifCached;
    // The first full-screen house picture has been saved.
    static inline std::function<bool()> fullFirstAvailable;
    // The native panel's live instance: its admobFail flag (written), fbFail flag (read),
    // showGif and the ReadyToNative routine.
    static inline std::function<bool()> nativePanelPresent;
    static inline std::function<void(bool)> setAdmobFail;
    static inline std::function<bool()> fbFail;
    static inline std::function<void()> showGif;
    static inline std::function<void()> startReadyToNative;

    static bool GifCached() { return gifCached && gifCached(); }
    static bool FullFirstAvailable() { return fullFirstAvailable && fullFirstAvailable(); }
};

}  // namespace mediation
