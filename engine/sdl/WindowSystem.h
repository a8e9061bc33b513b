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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
