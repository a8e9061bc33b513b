// Screen-space rectangles over the 3D view: textured, colour-multiplied, alpha-blended and
// optionally clipped. Consecutive rectangles that share a texture (or have none) and a clip go in
// one draw, all vertices in one upload per frame. Plain rectangles skip the texture fetch, and a
// picture shown texel for texel is sampled nearest, which looks the same and costs a software
// rasteriser much less than filtering.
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
    // Gathers the rectangles into batches, uploads their pictures and vertices: the CPU's share,
    // which can go on while the GPU still draws the 3D view. Returns the draw calls to come.
    int Prepare(const std::vector<UIDrawCommand>& commands, int width, int height);
    // Draws what Prepare gathered into the bound framebuffer of its `width` x `height` pixels.
    void Draw();

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    enum class Fill { Plain, Filtered, TexelExact };
    struct Batch {
        Fill fill = Fill::Plain;
        unsigned int texture = 0;
        Rect clip;
        int first = 0, count = 0;
    };
    bool sameBatch(const Batch& b, Fill fill, unsigned int texture, const Rect& clip) const;
    void drawBatch(const Batch& b, int height, Batch& current);

    GlTextureCache* textures_ = nullptr;
    GlProgram textured_, plain_;
    unsigned int vao_ = 0, vbo_ = 0;
    int screenLoc_ = -1, textureLoc_ = -1, plainScreenLoc_ = -1;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::detail
