// Where the 3D view is drawn. At full size it goes straight into the window (a multisampled view
// is resolved into the window in one copy). At a smaller resolution scale it is drawn into a
// texture that one full-window triangle stretches over the window: a draw, not a framebuffer blit,
// so the UI that follows joins the same pass on a tiled GPU. The stretch filters, or, at exactly
// half size and when asked, repeats each pixel twice each way (no filtering to pay for).
#pragma once

#include <memory>
#include <string>

#include "engine/render/AutoQuality.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/GlTextureCache.h"

namespace engine::detail {

class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // Builds the stretching program; needs the GL context and the cache's samplers. False with
    // the reason in `error`.
    bool Initialize(const GlTextureCache& textures, std::string& error);
    // Binds the framebuffer for the 3D view of a window of `width` x `height` and sets the viewport.
    void BeginScene(int width, int height, float scale, int samples, bool pixelDoubling = false);
    // Ends the 3D view (resolving a multisampled one) and binds the window's framebuffer; a
    // scaled view still waits in its texture for PresentScene. The GPU may go on drawing the view
    // meanwhile: nothing reads it before PresentScene.
    void ResolveScene();
    // Stretches a scaled view over the window (nothing to do at full size); the window's
    // framebuffer stays bound.
    void PresentScene();
    int sceneWidth() const { return sceneWidth_; }
    int sceneHeight() const { return sceneHeight_; }
    int samples() const { return samples_; }
    int maxSamples() const { return maxSamples_; }
    bool pixelDoubling() const { return doubling_; }

    // Times the window-sized passes the quality choice rests on. Draws into the window's back
    // buffer, which the next frame covers entirely; leaves no buffers behind.
    DeviceSpeed MeasureSpeed(int width, int height);

    // The window's framebuffer as a picture (rows top to bottom, opaque).
    static std::shared_ptr<Texture2D> ReadWindow(int width, int height);
    // Waits for the GPU to finish the commands issued so far.
    static void Finish();

private:
    void release();
    void create(int sceneWidth, int sceneHeight, int samples, bool scaled);
    void stretchToWindow();

    GlProgram stretch_;
    int textureLoc_ = -1;
    const GlTextureCache* textures_ = nullptr;
    unsigned int emptyVao_ = 0;

    int windowWidth_ = 0, windowHeight_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    int samples_ = 0;
    int maxSamples_ = 0;
    // What the buffers were made for; samples_ may have dropped to 0 when multisampling failed.
    int requestedSamples_ = 0;
    bool built_ = false;
    bool scaled_ = false;
    bool doubling_ = false;
    // The scaled view's texture and its framebuffer, and the multisampled buffer drawn first.
    unsigned int fbo_ = 0, colorTexture_ = 0, depth_ = 0;
    unsigned int msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
};

}  // namespace engine::detail
