// The drawable size in pixels (the window's, or 1280 x 720 headless).
#pragma once

namespace engine {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 160.0f;
    static inline bool fullScreen = false;
    // Seconds of no input before the device may dim and sleep; NeverSleep keeps it awake.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static inline int sleepTimeout = SystemSetting;
};

}  // namespace engine
