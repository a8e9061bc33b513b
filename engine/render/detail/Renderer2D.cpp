#include "engine/render/detail/Renderer2D.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

namespace engine::detail {

namespace {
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

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

bool hasClip(const Rect& r) { return r.width > 0.0f && r.height > 0.0f; }
}  // namespace

Renderer2D::~Renderer2D() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool Renderer2D::Initialize(GlTextureCache& textures, std::string& error) {
    textures_ = &textures;
    if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
    screenLoc_ = program_.Uniform("uScreen");
    textureLoc_ = program_.Uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    return true;
}

void Renderer2D::flush(unsigned int texture, const Rect& clip, int height) {
    if (batch_.empty()) return;
    if (hasClip(clip)) {
        // Scissor boxes count from the bottom of the framebuffer.
        int x = static_cast<int>(std::floor(clip.x));
        int w = static_cast<int>(std::ceil(clip.x + clip.width)) - x;
        int top = static_cast<int>(std::floor(clip.y));
        int h = static_cast<int>(std::ceil(clip.y + clip.height)) - top;
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, height - top - h, w, h);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    ++drawCalls_;
    batch_.clear();
}

int Renderer2D::Draw(const std::vector<UIDrawCommand>& commands, int width, int height) {
    drawCalls_ = 0;
    if (commands.empty() || width <= 0 || height <= 0) return 0;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(screenLoc_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(textureLoc_, 0);
    glBindSampler(0, textures_->uiSampler());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    unsigned int currentTexture = 0;
    Rect currentClip;
    for (const UIDrawCommand& cmd : commands) {
        const Rect& r = cmd.screenRect;
        if (r.width <= 0.0f || r.height <= 0.0f || cmd.color.a <= 0.0f) continue;
        unsigned int tex = textures_->Get(cmd.texture);
        Rect clip = hasClip(cmd.clip) ? cmd.clip : Rect{};
        if (!batch_.empty() && (tex != currentTexture || !(clip == currentClip)))
            flush(currentTexture, currentClip, height);
        currentTexture = tex;
        currentClip = clip;
        const Color& c = cmd.color;
        const Rect& uv = cmd.uv;
        Vertex tl{r.x, r.y, uv.x, uv.y, c.r, c.g, c.b, c.a};
        Vertex tr{r.x + r.width, r.y, uv.x + uv.width, uv.y, c.r, c.g, c.b, c.a};
        Vertex br{r.x + r.width, r.y + r.height, uv.x + uv.width, uv.y + uv.height, c.r, c.g, c.b, c.a};
        Vertex bl{r.x, r.y + r.height, uv.x, uv.y + uv.height, c.r, c.g, c.b, c.a};
        batch_.insert(batch_.end(), {tl, tr, br, tl, br, bl});
    }
    flush(currentTexture, currentClip, height);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    return drawCalls_;
}

}  // namespace engine::detail
