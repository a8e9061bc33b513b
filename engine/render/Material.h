// Surface of a mesh: colour, optional texture with offset and scale (sprite-sheet frames are
// picked by moving the offset), and whether it blends.
#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct Material {
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    bool transparent = false;
    // Unlit materials ignore the light (sky, crowd sheets, effects).
    bool unlit = false;
    Color emission = Color::black();

    static std::shared_ptr<Material> Colored(Color c) {
        auto m = std::make_shared<Material>();
        m->color = c;
        m->transparent = c.a < 1.0f;
        return m;
    }
};

}  // namespace engine
