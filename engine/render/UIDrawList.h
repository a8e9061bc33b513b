// What the UI layer asks the renderer to draw over the 3D view each frame: textured or plain
// rectangles in screen pixels (origin top-left), in drawing order. The UI fills the list; the
// renderer only draws it, so the UI behaves the same with no renderer (headless).
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct UIDrawCommand {
    Rect screenRect;                     // pixels, origin top-left, y down
    Color color = Color::white();        // multiplies the texture
    std::shared_ptr<Texture2D> texture;  // none: a plain rectangle
    Rect uv{0, 0, 1, 1};                 // texture region, 0..1, origin top-left
    Rect clip{0, 0, 0, 0};               // scissor in pixels; zero size: none
};

// Implemented by the UI system; the renderer finds it among the engine's systems.
class UIDrawSource {
public:
    virtual ~UIDrawSource() = default;
    virtual void CollectDrawCommands(std::vector<UIDrawCommand>& out, int screenWidth, int screenHeight) = 0;
};

}  // namespace engine
