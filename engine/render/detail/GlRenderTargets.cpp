#include "engine/render/detail/GlRenderTargets.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace engine::detail {

namespace {
// One triangle larger than the window (corners at 0,0 / 2,0 / 0,2 in texture units): every pixel
// is covered once, with no diagonal seam and no vertex buffer.
const char* kStretchVertexShader = R"(#version 300 es
out highp vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Full precision: at half precision a 1280-pixel row would land between texels, and a software
// rasteriser spends conversions on it.
const char* kStretchFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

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

// The colour texture of a scaled view; the stretch's sampler says how it is filtered.
GLuint colorTexture(int w, int h) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, w, h);
    glBindTexture(GL_TEXTURE_2D, 0);
    return tex;
}

// Binds the new framebuffer and answers whether it is complete.
bool framebuffer(GLuint& fbo, GLuint colorRb, GLuint colorTex, GLuint depth) {
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (colorTex)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex, 0);
    else
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// A resolve into the window needs the window's own colour format.
GLenum windowColorFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

// Tells a tiled GPU the depth values need not be written back to memory.
void discardDepth(GLuint fbo) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    const GLenum attachment = fbo ? GL_DEPTH_ATTACHMENT : GL_DEPTH;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &attachment);
}
}  // namespace

GlRenderTargets::~GlRenderTargets() {
    release();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool GlRenderTargets::Initialize(const GlTextureCache& textures, std::string& error) {
    textures_ = &textures;
    if (!stretch_.Build(kStretchVertexShader, kStretchFragmentShader, error)) return false;
    textureLoc_ = stretch_.Uniform("uScene");
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void GlRenderTargets::release() {
    GLuint fbos[] = {fbo_, msFbo_};
    GLuint rbs[] = {depth_, msColor_, msDepth_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    fbo_ = colorTexture_ = depth_ = msFbo_ = msColor_ = msDepth_ = 0;
}

void GlRenderTargets::create(int w, int h, int samples, bool scaled) {
    release();
    if (samples > 0) {
        msColor_ = renderbuffer(scaled ? GL_RGBA8 : windowColorFormat(), w, h, samples);
        msDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, w, h, samples);
        if (!framebuffer(msFbo_, msColor_, 0, msDepth_)) {
            // No multisampling at this size: draw single-sampled rather than not at all.
            glDeleteFramebuffers(1, &msFbo_);
            GLuint rbs[] = {msColor_, msDepth_};
            glDeleteRenderbuffers(2, rbs);
            msFbo_ = msColor_ = msDepth_ = 0;
            samples = 0;
        }
    }
    if (scaled) {
        // The view is drawn here unless it is drawn multisampled and only resolved here.
        colorTexture_ = colorTexture(w, h);
        if (samples == 0) depth_ = renderbuffer(GL_DEPTH_COMPONENT24, w, h, 0);
        framebuffer(fbo_, 0, colorTexture_, depth_);
    }
    samples_ = samples;
}

void GlRenderTargets::BeginScene(int width, int height, float scale, int samples, bool pixelDoubling) {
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
    scaled_ = sw != windowWidth_ || sh != windowHeight_;
    // Only an exact half repeats every pixel the same number of times.
    doubling_ = pixelDoubling && sw * 2 == windowWidth_ && sh * 2 == windowHeight_;
    if (!scaled_ && samples == 0) {
        if (built_) release();
        built_ = false;
        sceneWidth_ = sw, sceneHeight_ = sh, samples_ = 0, requestedSamples_ = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        if (sw != sceneWidth_ || sh != sceneHeight_ || samples != requestedSamples_ ||
            scaled_ != (colorTexture_ != 0) || !built_) {
            sceneWidth_ = sw, sceneHeight_ = sh, requestedSamples_ = samples;
            create(sw, sh, samples, scaled_);
            built_ = true;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : fbo_);
    }
    glViewport(0, 0, sceneWidth_, sceneHeight_);
}

void GlRenderTargets::ResolveScene() {
    if (msFbo_) {
        // Resolve: into the scaled texture, or at full size straight into the window.
        GLuint target = scaled_ ? fbo_ : 0;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, sceneWidth_, sceneHeight_, 0, 0, sceneWidth_, sceneHeight_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        const GLenum both[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, both);
    } else {
        discardDepth(scaled_ ? fbo_ : 0);
    }
    // A view drawn apart from the window is complete: the GPU can start on it now rather than
    // when the window's first draw comes (the window's own pass has not begun, so nothing splits).
    if (scaled_) glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
}

void GlRenderTargets::PresentScene() {
    if (scaled_) stretchToWindow();
}

void GlRenderTargets::stretchToWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    stretch_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, doubling_ ? textures_->nearestSampler() : textures_->uiSampler());
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glUniform1i(textureLoc_, 0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindSampler(0, 0);
}

namespace {
// The fastest of a few timed runs of each pass, after one untimed run of each (which builds the
// driver's code). Whatever else the device does at the time only lengthens a run, so the fastest
// is nearest what the pass costs; the passes take turns, so their comparison (filtered stretch or
// pixel doubling) is not decided by a moment the device was busy.
std::vector<double> fastestMs(const std::vector<std::function<void()>>& passes) {
    constexpr int kRuns = 7;
    for (const auto& pass : passes) pass();
    glFinish();
    std::vector<double> fastest(passes.size(), std::numeric_limits<double>::infinity());
    for (int i = 0; i < kRuns; ++i)
        for (size_t p = 0; p < passes.size(); ++p) {
            auto start = std::chrono::steady_clock::now();
            passes[p]();
            glFinish();
            fastest[p] =
                std::min(fastest[p],
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    return fastest;
}
}  // namespace

DeviceSpeed GlRenderTargets::MeasureSpeed(int width, int height) {
    DeviceSpeed speed;
    const int w = std::max(1, width), h = std::max(1, height);
    // Build buffers as a half-scale view would have them, and a 4x multisampled full-size one.
    create(std::max(1, w / 2), std::max(1, h / 2), 0, true);
    windowWidth_ = w, windowHeight_ = h;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    auto stretch = [this](bool doubling) {
        return [this, doubling] {
            doubling_ = doubling;
            stretchToWindow();
        };
    };
    const std::vector<double> stretches = fastestMs({stretch(false), stretch(true)});
    doubling_ = false;
    speed.stretchMs = stretches[0];
    speed.pixelDoublingMs = stretches[1];
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    if (maxSamples >= 4) {
        create(w, h, 4, false);
        if (msFbo_) {
            speed.multisampleMs = fastestMs({[&] {
                glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
                glViewport(0, 0, w, h);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
                glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            }})[0];
        }
    }
    // Without multisampling the question does not arise: no limit is needed.
    release();
    built_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return speed;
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
