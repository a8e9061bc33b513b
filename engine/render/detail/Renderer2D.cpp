/*
 * Turns a frame's list of UI rectangles into vertices and batches, then replays the batches as GL
 * draws. Initialize must succeed first, since it stores the texture cache and builds the two
 * programs and the vertex layout. Prepare rebuilds the vertex and batch lists and keeps the
 * framebuffer size; Draw reads them, so it repeats the last Prepare until the next one. Every step
 * that calls GL, the destructor included, needs the context current.
 */
#include "engine/render/detail/Renderer2D.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

namespace engine::detail {

namespace {
// Maps pixels to clip space and turns y over, as GL's y points up. On an 800 x 600 screen, pixel
// (400, 150) becomes (0, 0.5).
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;  // pixels, origin top left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Full precision in the fragment shaders (every OpenGL ES 3.0 device has it there): a software
// rasteriser pays for half precision in conversions, a quarter more per blended textured pixel.
const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

const char* kPlainFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A clip without area means no clipping at all, not that everything is hidden.
bool hasClip(const Rect& r) { return r.width > 0.0f && r.height > 0.0f; }

bool whole(float v) { return std::abs(v - std::round(v)) < 1e-3f; }

// On whole pixels, one screen pixel per texel: every pixel centre falls on a texel centre, where
// bilinear filtering returns the texel itself.
bool texelExact(const UIDrawCommand& cmd) {
    // For a 64 x 32 texture, uv (0.25, 0, 0.5, 1) covers 32 x 32 texels starting at texel 16, so
    // the rectangle must be 32 x 32 pixels at a whole position. Mirrored uvs, with a negative
    // width or height, fail the test and are filtered.
    const auto tw = static_cast<float>(cmd.texture->width());
    const auto th = static_cast<float>(cmd.texture->height());
    const Rect& r = cmd.screenRect;
    const Rect& uv = cmd.uv;
    return whole(r.x) && whole(r.y) && uv.width > 0.0f && uv.height > 0.0f &&
           std::abs(r.width - uv.width * tw) < 1e-3f && std::abs(r.height - uv.height * th) < 1e-3f &&
           whole(uv.x * tw) && whole(uv.y * th);
}
}  // namespace

// The names are still 0 if Initialize failed or never ran, as both programs are built before
// either object is generated.
Renderer2D::~Renderer2D() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool Renderer2D::Initialize(GlTextureCache& textures, std::string& error) {
    // Kept as a plain pointer, so the cache must outlive every later Prepare and Draw.
    textures_ = &textures;
    if (!textured_.Build(kVertexShader, kFragmentShader, error)) return false;
    if (!plain_.Build(kVertexShader, kPlainFragmentShader, error)) return false;
    screenLoc_ = textured_.Uniform("uScreen");
    textureLoc_ = textured_.Uniform("uTexture");
    plainScreenLoc_ = plain_.Uniform("uScreen");
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // Each attribute pointer records the buffer bound at this moment in the vertex array, so Draw
    // binds only vao_. The locations match the layout qualifiers in the vertex shader.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    return true;
}

// A plain fill never samples, so its texture is left out of the comparison.
bool Renderer2D::sameBatch(const Batch& b, Fill fill, unsigned int texture, const Rect& clip) const {
    return b.fill == fill && (fill == Fill::Plain || b.texture == texture) && b.clip == clip;
}

// Changes only the GL state that differs from the batch drawn before, which `current` holds. A
// count of 0 marks that nothing is drawn yet and forces every state to be set; real batches hold
// at least 6 vertices.
void Renderer2D::drawBatch(const Batch& b, int height, Batch& current) {
    const bool first = current.count == 0;
    if (first || !(b.clip == current.clip)) {
        if (hasClip(b.clip)) {
            // Scissor boxes count from the bottom of the framebuffer.
            int x = static_cast<int>(std::floor(b.clip.x));
            int w = static_cast<int>(std::ceil(b.clip.x + b.clip.width)) - x;
            int top = static_cast<int>(std::floor(b.clip.y));
            int h = static_cast<int>(std::ceil(b.clip.y + b.clip.height)) - top;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, height - top - h, w, h);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    const bool wasPlain = !first && current.fill == Fill::Plain;
    if (first || (b.fill == Fill::Plain) != wasPlain) (b.fill == Fill::Plain ? plain_ : textured_).Use();
    if (b.fill != Fill::Plain) {
        // A plain batch stores texture 0 and its own fill, so the first textured batch after it
        // binds texture and sampler again, even when they are the ones used before it.
        if (first || current.fill == Fill::Plain || b.texture != current.texture)
            glBindTexture(GL_TEXTURE_2D, b.texture);
        if (first || b.fill != current.fill)
            glBindSampler(0, b.fill == Fill::TexelExact ? textures_->nearestSampler() : textures_->uiSampler());
    }
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    current = b;
}

int Renderer2D::Prepare(const std::vector<UIDrawCommand>& commands, int width, int height) {
    // Cleared before the early return, so an empty list or a zero-sized view leaves Draw nothing
    // to do.
    vertices_.clear();
    batches_.clear();
    width_ = width, height_ = height;
    if (commands.empty() || width <= 0 || height <= 0) return 0;
    for (const UIDrawCommand& cmd : commands) {
        const Rect& r = cmd.screenRect;
        if (r.width <= 0.0f || r.height <= 0.0f || cmd.color.a <= 0.0f) continue;
        const bool textured = cmd.texture && cmd.texture->width() > 0 && cmd.texture->height() > 0;
        const Fill fill = !textured ? Fill::Plain : texelExact(cmd) ? Fill::TexelExact : Fill::Filtered;
        const unsigned int tex = textured ? textures_->Get(cmd.texture) : 0;
        // All empty clips become the same Rect, so that sameBatch does not split rectangles over
        // meaningless differences.
        const Rect clip = hasClip(cmd.clip) ? cmd.clip : Rect{};
        // Only the last batch can grow. Joining an earlier one would change the drawing order, and
        // blended overlaps depend on it.
        if (batches_.empty() || !sameBatch(batches_.back(), fill, tex, clip))
            batches_.push_back({fill, tex, clip, static_cast<int>(vertices_.size()), 0});
        const Color& c = cmd.color;
        const Rect& uv = cmd.uv;
        Vertex tl{r.x, r.y, uv.x, uv.y, c.r, c.g, c.b, c.a};
        Vertex tr{r.x + r.width, r.y, uv.x + uv.width, uv.y, c.r, c.g, c.b, c.a};
        Vertex br{r.x + r.width, r.y + r.height, uv.x + uv.width, uv.y + uv.height, c.r, c.g, c.b, c.a};
        Vertex bl{r.x, r.y + r.height, uv.x, uv.y + uv.height, c.r, c.g, c.b, c.a};
        // Two triangles sharing the diagonal from top left to bottom right. Draw turns culling
        // off, so their winding does not matter.
        vertices_.insert(vertices_.end(), {tl, tr, br, tl, br, bl});
        batches_.back().count += 6;
    }
    if (batches_.empty()) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return static_cast<int>(batches_.size());
}

void Renderer2D::Draw() {
    if (batches_.empty()) return;
    const int width = width_, height = height_;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque target stays opaque: drawing alpha 0.5
    // over 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Uniforms belong to a program, so the screen size is set on both. Which one is left in use
    // does not matter, as the first batch selects its own.
    plain_.Use();
    glUniform2f(plainScreenLoc_, w, h);
    textured_.Use();
    glUniform2f(screenLoc_, w, h);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(textureLoc_, 0);
    glBindVertexArray(vao_);

    Batch current;
    for (const Batch& b : batches_) drawBatch(b, height, current);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // A sampler left bound to unit 0 would override the filtering of whatever texture is drawn
    // there next.
    glBindSampler(0, 0);
}

}  // namespace engine::detail
