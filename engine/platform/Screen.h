// The drawable size in pixels (the window's, or 1280 x 720 headless).
#pragma once

namespace engine {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 160.0f;
    static inline bool fullScreen = false;
};

}  // namespace engine
