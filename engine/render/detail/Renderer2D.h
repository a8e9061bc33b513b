// Screen-space rectangles over the 3D view: textured, colour-multiplied, alpha-blended and
// optionally clipped. Consecutive rectangles with the same texture and clip go in one draw.
#pragma once

#include <string>
#include <vector>

#include "engine/render/UIDrawList.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/GlTextureCache.h"

namespace engine::detail {

class Renderer2D {
public:
    Renderer2D() = default;
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    bool Initialize(GlTextureCache& textures, std::string& error);
    // Draws into the bound framebuffer of `width` x `height` pixels; returns the draw calls.
    int Draw(const std::vector<UIDrawCommand>& commands, int width, int height);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void flush(unsigned int texture, const Rect& clip, int height);

    GlTextureCache* textures_ = nullptr;
    GlProgram program_;
    unsigned int vao_ = 0, vbo_ = 0;
    int screenLoc_ = -1, textureLoc_ = -1;
    std::vector<Vertex> batch_;
    int drawCalls_ = 0;
};

}  // namespace engine::detail
