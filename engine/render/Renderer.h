// Draws a frame of the current engine into the current GL context: the 3D view from the
// drawing camera (at the quality level's resolution scale and anti-aliasing), then the UI
// rectangles of the engine's UIDrawSource at full resolution. The window system owns one.
#pragma once

#include <memory>
#include <string>

#include "engine/render/AutoQuality.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int shadows = 0;
    int uiCommands = 0;
    // Size and samples of the buffer the 3D view was drawn into.
    int sceneWidth = 0;
    int sceneHeight = 0;
    int samples = 0;
    // The most samples the driver offers; under 2 it has no multisampling.
    int maxSamples = 0;
    // Whether the scaled view reached the window by repeating pixels rather than filtering.
    bool pixelDoubling = false;
    // Milliseconds per stage of the last frame, filled only while stage timing is on: the 3D
    // view without shadows, the blob shadows, the resolve and copy to the window, the UI.
    double sceneMs = 0.0;
    double shadowsMs = 0.0;
    double resolveMs = 0.0;
    double uiMs = 0.0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current OpenGL ES 3.0 context; false with the reason in `error` otherwise.
    bool Initialize(std::string& error);
    // Draws into the window's framebuffer of `width` x `height` pixels.
    void RenderFrame(int width, int height);
    // The window's framebuffer as drawn by the last RenderFrame (before it is shown).
    std::shared_ptr<Texture2D> ReadFrame(int width, int height) const;
    const RenderStats& stats() const;
    // Blocks until the GPU has finished every command issued so far (for timing frames).
    void Finish() const;
    // Times the GPU for the quality choice at a window of `width` x `height` (some tens of
    // milliseconds on a slow device); call before the first frame.
    DeviceSpeed MeasureSpeed(int width, int height);
    // Waits for the GPU after each stage and times it into stats() (benchmarks; it costs speed).
    void SetStageTiming(bool on);

private:
    // Gathers this frame's UI and hands its pictures and vertices to the GPU; returns its draws.
    int prepareUi(int width, int height);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
