// The drawable size in pixels (the window's, or 1280 x 720 headless), its density and the insets
// of its safe area: the part no cut-out, rounded corner or system bar covers.
#pragma once

namespace engine {

// Pixels kept clear on each side of the drawable area.
struct SafeInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const SafeInsets&) const = default;
};

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 160.0f;
    static inline SafeInsets safeInsets{};
    // Bands the ad layer's banners cover, by edge, in pixels (0: none); the screens lay out
    // around them as around the safe area.
    static inline SafeInsets bannerBands{};
    // What layouts keep clear: the safe area's insets plus the banner bands.
    static SafeInsets LayoutInsets() {
        return {safeInsets.left + bannerBands.left, safeInsets.top + bannerBands.top,
                safeInsets.right + bannerBands.right, safeInsets.bottom + bannerBands.bottom};
    }
    // Physical size to pixels at the display's density.
    static float MillimetresToPixels(float mm) { return mm * dpi / 25.4f; }
    static inline bool fullScreen = false;
    // Seconds of no input before the device may dim and sleep; NeverSleep keeps it awake.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static inline int sleepTimeout = SystemSetting;
};

}  // namespace engine
