// Scene-wide lighting settings the renderer reads each frame.
#pragma once

#include "engine/render/Color.h"

namespace engine {

struct RenderSettings {
    // Light that reaches every surface, whatever its facing (the sky's share of the light).
    static inline Color ambientLight{0.36f, 0.38f, 0.44f, 1.0f};
};

}  // namespace engine
