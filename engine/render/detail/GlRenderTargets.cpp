#include "engine/render/detail/GlRenderTargets.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

GlRenderTargets::~GlRenderTargets() { release(); }

void GlRenderTargets::release() {
    GLuint fbos[] = {fbo_, msFbo_};
    GLuint rbs[] = {color_, depth_, msColor_, msDepth_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(4, rbs);
    fbo_ = color_ = depth_ = msFbo_ = msColor_ = msDepth_ = 0;
}

namespace {
GLuint renderbuffer(GLenum format, int w, int h, int samples) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
    return rb;
}

GLuint framebuffer(GLuint color, GLuint depth) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return fbo;
}
}  // namespace

void GlRenderTargets::create(int w, int h, int samples) {
    release();
    color_ = renderbuffer(GL_RGBA8, w, h, 0);
    depth_ = renderbuffer(GL_DEPTH_COMPONENT24, w, h, 0);
    fbo_ = framebuffer(color_, depth_);
    if (samples > 0) {
        msColor_ = renderbuffer(GL_RGBA8, w, h, samples);
        msDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, w, h, samples);
        msFbo_ = framebuffer(msColor_, msDepth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // No multisampling at this size: draw single-sampled rather than not at all.
            glDeleteFramebuffers(1, &msFbo_);
            GLuint rbs[] = {msColor_, msDepth_};
            glDeleteRenderbuffers(2, rbs);
            msFbo_ = msColor_ = msDepth_ = 0;
            samples = 0;
        }
    }
    samples_ = samples;
}

void GlRenderTargets::BeginScene(int width, int height, float scale, int samples) {
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
    scale = std::clamp(scale, 0.1f, 1.0f);
    int sw = std::max(1, static_cast<int>(std::lround(windowWidth_ * scale)));
    int sh = std::max(1, static_cast<int>(std::lround(windowHeight_ * scale)));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    maxSamples_ = static_cast<int>(maxSamples);
    // A driver that offers a single sample has no multisampling: draw plainly then.
    samples = maxSamples_ >= 2 ? std::clamp(samples, 0, maxSamples_) : 0;
    offscreen_ = sw != windowWidth_ || sh != windowHeight_ || samples > 0;
    if (!offscreen_) {
        if (fbo_) release();
        sceneWidth_ = sw, sceneHeight_ = sh, samples_ = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        // samples_ may have dropped to 0 when multisampling failed; only a new request rebuilds.
        if (!fbo_ || sw != sceneWidth_ || sh != sceneHeight_ || samples != requestedSamples_) {
            sceneWidth_ = sw, sceneHeight_ = sh, requestedSamples_ = samples;
            create(sw, sh, samples);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : fbo_);
    }
    glViewport(0, 0, sceneWidth_, sceneHeight_);
}

void GlRenderTargets::EndScene() {
    if (offscreen_) {
        if (msFbo_) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
            glBlitFramebuffer(0, 0, sceneWidth_, sceneHeight_, 0, 0, sceneWidth_, sceneHeight_, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, sceneWidth_, sceneHeight_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
}

void GlRenderTargets::Finish() { glFinish(); }

std::shared_ptr<Texture2D> GlRenderTargets::ReadWindow(int width, int height) {
    auto tex = std::make_shared<Texture2D>(0, 0);
    if (width <= 0 || height <= 0) return tex;
    std::vector<Color32> raw(static_cast<size_t>(width) * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows run bottom to top; pictures run top to bottom.
    std::vector<Color32> rows(raw.size());
    for (int y = 0; y < height; ++y) {
        auto src = raw.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width;
        std::copy(src, src + width, rows.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    for (Color32& c : rows) c.a = 255;
    tex->SetPixels32(std::move(rows), width, height);
    return tex;
}

}  // namespace engine::detail
