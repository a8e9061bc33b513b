// Graphics quality levels: each sets the 3D resolution scale, whether bodies cast blob shadows
// and the multisample anti-aliasing of the 3D view. The UI is always drawn at full resolution.
//
// Until a level is chosen (SetQualityLevel: the player's or the game's own choice) the default
// level applies; the window sets it from a quick measurement of the device at start-up.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
    std::string name;
    float resolutionScale = 1.0f;  // share of the drawable size the 3D view is rendered at
    bool shadows = true;
    int antiAliasing = 0;  // samples per pixel; 0 = off
};

class QualitySettings {
public:
    // "Low", "Medium", "High"; index = level.
    static const std::vector<std::string> names;
    // The default level before any measurement (a run without a window, tests).
    static constexpr int kFallbackLevel = 2;

    // Chooses a level. Out-of-range levels are clamped. Anti-aliasing needs new render targets,
    // so without applyExpensiveChanges it keeps its current value until a later call applies it.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static int GetQualityLevel();
    // Whether SetQualityLevel has been called; a chosen level outranks the default.
    static bool chosen();
    // The level in use while none is chosen (clamped), with its 3D view at `resolutionScale` of
    // the window instead of the level's own (0: the level's own; else 0.5 to 1, clamped): what the
    // device's measurement picks. Takes effect at once when no level is chosen.
    static void SetDefaultLevel(int index, float resolutionScale = 0.0f);
    static int defaultLevel();
    static int clampedLevel(int index);
    // A 3D view's share of the window kept within 0.5 to 1 (not a number: 1).
    static float ClampScale(float scale);
    // The most samples the device can afford (its measurement); caps every level's anti-aliasing.
    static void SetAntiAliasingLimit(int samples);
    // Whether a view scaled to exactly half the window is enlarged by repeating each pixel
    // instead of filtering: half the cost of the full-window pass on a device too slow for the
    // filtered one, at the price of harder 3D edges. Set from the device's measurement.
    static void SetPixelDoubling(bool on);
    static bool pixelDoubling();
    // Back to the fallback default with nothing chosen and no limit (a fresh start).
    static void Reset();

    static const QualityLevel& level(int index);
    // What the renderer uses now (the level, with a deferred anti-aliasing change held back).
    static float resolutionScale();
    static bool shadows();
    static int antiAliasing();
};

}  // namespace engine
