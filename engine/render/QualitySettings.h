// Graphics quality levels: each sets the 3D resolution scale, whether bodies cast blob shadows
// and the multisample anti-aliasing of the 3D view. The UI is always drawn at full resolution.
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

    // Out-of-range levels are clamped. Anti-aliasing needs new render targets, so without
    // applyExpensiveChanges it keeps its current value until a later call applies it.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static int GetQualityLevel();

    static const QualityLevel& level(int index);
    // What the renderer uses now (the level, with a deferred anti-aliasing change held back).
    static float resolutionScale();
    static bool shadows();
    static int antiAliasing();
};

}  // namespace engine
