// The share of its usual size a window test opens its window at. Without a GPU every frame is
// drawn on the CPU, and under a processor emulator a full 1280 x 720 frame of the menus costs
// seconds, so the emulated runs set RINGSIDE_TEST_WINDOW_SCALE (0 < scale <= 1). The screens
// keep their layout (the canvas scales its reference resolution to the window), so a test reads
// its pixels at the same spots of the layout: `Scaled` maps a spot given at full size.
#pragma once

#include <cmath>
#include <cstdlib>

namespace engine::testing {

// 1 when the setting is unset or not a number in (0, 1].
inline float TestWindowScale() {
    const char* text = std::getenv("RINGSIDE_TEST_WINDOW_SCALE");
    if (!text || !*text) return 1.0f;
    char* end = nullptr;
    const float scale = std::strtof(text, &end);
    return *end == '\0' && scale > 0.0f && scale <= 1.0f ? scale : 1.0f;
}

// A length or coordinate given at full size, at the test window's size (whole pixels).
inline int Scaled(int fullSizePixels) {
    return static_cast<int>(std::lround(static_cast<float>(fullSizePixels) * TestWindowScale()));
}

}  // namespace engine::testing
