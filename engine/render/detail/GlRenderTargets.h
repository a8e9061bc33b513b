// Where the 3D view is drawn: straight into the window at full size without anti-aliasing, or
// into an off-screen buffer (scaled and/or multisampled) that is then copied up to the window.
#pragma once

#include <memory>

#include "engine/render/Texture2D.h"

namespace engine::detail {

class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // Binds the framebuffer for the 3D view of a window of `width` x `height` and sets the viewport.
    void BeginScene(int width, int height, float scale, int samples);
    // Copies the 3D view to the window and leaves the window's framebuffer bound.
    void EndScene();
    int sceneWidth() const { return sceneWidth_; }
    int sceneHeight() const { return sceneHeight_; }
    int samples() const { return samples_; }
    int maxSamples() const { return maxSamples_; }

    // The window's framebuffer as a picture (rows top to bottom, opaque).
    static std::shared_ptr<Texture2D> ReadWindow(int width, int height);
    // Waits for the GPU to finish the commands issued so far.
    static void Finish();

private:
    void release();
    void create(int sceneWidth, int sceneHeight, int samples);

    int windowWidth_ = 0, windowHeight_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    int samples_ = 0;
    int maxSamples_ = 0;
    int requestedSamples_ = 0;
    bool offscreen_ = false;
    // The single-sample buffer the view ends in, and the multisampled one it is drawn into first.
    unsigned int fbo_ = 0, color_ = 0, depth_ = 0;
    unsigned int msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
};

}  // namespace engine::detail
