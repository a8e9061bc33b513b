// The window of a run with a display: an SDL2 window with an OpenGL ES 3.0 context, the event
// pump (quit and resize here, everything else to the input layer) and the renderer. It keeps
// engine::Screen at the drawable size and writes scheduled screenshots as PNG files.
#pragma once

#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine::sdl {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    std::string title = "Ringside";
    // Sets the default quality level, the anti-aliasing limit and pixel doubling from the device
    // (measured at the first start, then stored). Off, the levels stay as set (tests: the same picture everywhere).
    bool measureQuality = false;
};

// Puts the pair of events a phone sends when the app goes to the background (will enter, did
// enter) or comes back (will enter, did enter the foreground) on SDL's queue; the window hears
// them on its next poll, as it would on a phone.
void SendBackgroundEvents(bool enteringBackground);

class WindowSystem : public EngineSystem {
public:
    explicit WindowSystem(WindowOptions options = {});
    ~WindowSystem() override;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // False when no window or GL context could be made; `error()` says why.
    bool isOpen() const;
    const std::string& error() const;
    int drawableWidth() const;
    int drawableHeight() const;
    // Asks the window for a new size; Screen follows once the window reports it.
    void SetSize(int width, int height);

    void PollInput() override;
    void Render() override;
    // Off: frames run without being drawn (a crawler that needs the screens' layout, not their
    // pictures, draws one frame in a few). Text is measured when it is drawn.
    void SetDrawing(bool drawing);

    // Writes a PNG of the first frame drawn once `atSeconds` of unscaled time have passed.
    void ScheduleScreenshot(std::string path, double atSeconds);
    // Screenshots still waiting (their time has not come yet).
    int pendingScreenshots() const;
    // Keeps a copy of the next frame drawn.
    void CaptureNextFrame();
    // The frame kept by CaptureNextFrame, or null.
    std::shared_ptr<Texture2D> capturedFrame() const;

    // What the quality measurement chose (level 0, not measured, when it was off).
    const QualityChoice& qualityChoice() const;

    // Null when the window did not open.
    Renderer* renderer();

    // What a phone's surface loss does: the GL context goes with every GPU object in it (nothing is
    // freed, the handles simply mean nothing any more) and a new context is made, in which a new
    // renderer builds its shaders, buffers and render targets again and uploads every texture
    // again from its pixels on first draw. The quality levels stay as chosen. False (the window
    // then draws nothing, `error()` says why) when no new context could be made.
    bool RecreateContext();
    // How many contexts the window has made (1 after opening).
    int contextsMade() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
