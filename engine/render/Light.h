// The scene's directional light: it shines along its object's +Z. The renderer uses the first
// enabled light on an active object, plus RenderSettings::ambientLight everywhere.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {

enum class LightType { Directional };

class Light : public Cloneable<Light, Behaviour> {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;

    // The direction the light travels, in world space.
    Vector3 direction() const;
    // The light the renderer uses this frame; null when none is on.
    static Light* active();
};

}  // namespace engine
