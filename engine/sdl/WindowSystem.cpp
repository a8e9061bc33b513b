/*
 * Owns the SDL window, its OpenGL ES context and the renderer, and links them to the engine's
 * frame. PollInput drains SDL's queue and routes quit, background, foreground and resize events,
 * passing the rest to the input layer. Render draws, serves captures and due screenshots, then
 * swaps. The renderer pointer doubles as the open flag: it is set last, and it is null after a
 * failed opening or a failed context rebuild, which turns polling and drawing into no-ops.
 */
#include "engine/sdl/WindowSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/Screen.h"
#include "engine/core/platform/StoredFile.h"

#if __has_include("engine/sdl/SdlInput.h")
#include "engine/sdl/SdlInput.h"
#define RINGSIDE_HAS_SDL_INPUT 1
#endif

namespace engine::sdl {

namespace {
struct Screenshot {
    std::string path;
    double at = 0.0;
};

// SDL's offscreen and dummy drivers can run a window that nobody sees, so an open window alone
// does not prove there is a display.
bool driverHasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
}  // namespace

// Holds the SDL handles and the frame state. open() may stop halfway; close() then releases
// whatever exists.
struct WindowSystem::Impl {
    WindowOptions options;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool drawing = true;
    std::unique_ptr<Renderer> renderer;
    std::string error;
    int width = 0, height = 0;
    std::vector<Screenshot> screenshots;
    bool captureNext = false;
    std::shared_ptr<Texture2D> captured;
    QualityChoice quality;
    int contextsMade = 0;

    bool open();
    bool makeContext();
    void close();
    void refreshSize();
    void takeScreenshots();
};

bool WindowSystem::Impl::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    // From here on close() owes SDL a matching SDL_QuitSubSystem, even if the window or context
    // fails.
    videoStarted = true;
    // These attributes must be set before SDL_CreateWindow, because they take part in choosing the
    // window's pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, options.width), std::max(1, options.height), flags);
    if (!window) {
        error = std::string("window: ") + SDL_GetError();
        return false;
    }
    if (!makeContext()) return false;
    // Comes before the quality measurement, which runs at the drawable size read here.
    refreshSize();
    if (options.measureQuality)
        quality = AutoQuality::Apply(width, height, [this] { return renderer->MeasureSpeed(width, height); });
    Screen::fullScreen = options.fullscreen;
    float ddpi = 0.0f;
    // When SDL cannot tell the density, Screen::dpi keeps the value it had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
        Screen::dpi = ddpi;
    Application::hasDisplay = driverHasDisplay();
    return true;
}

// Shared by the first opening and RecreateContext. If the renderer fails, the context stays in
// place with a null renderer, and close() frees it later.
bool WindowSystem::Impl::makeContext() {
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    ++contextsMade;
    SDL_GL_MakeCurrent(window, context);
    // Frames are paced by the loop; a blocking swap would fight the pacing.
    SDL_GL_SetSwapInterval(0);
    renderer = std::make_unique<Renderer>();
    if (!renderer->Initialize(error)) {
        error = "renderer: " + error;
        renderer.reset();
        return false;
    }
    return true;
}

// Each step copes with a part that was never made and clears what it released, so the destructor
// may call this again after a failed constructor.
void WindowSystem::Impl::close() {
    renderer.reset();  // its GL objects go while the context is still current
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted = false;
    Application::hasDisplay = false;
}

// Reads drawable pixels, which on a high-density display exceed the window's own units. The
// members keep SDL's raw answer, while Screen gets at least 1 to keep divisions by it valid.
void WindowSystem::Impl::refreshSize() {
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::width = std::max(1, width);
    Screen::height = std::max(1, height);
}

void WindowSystem::Impl::takeScreenshots() {
    // The 1e-9 absorbs rounding in the clock: a time of 1.9999999999 counts as having reached 2.0.
    bool due = captureNext || std::any_of(screenshots.begin(), screenshots.end(),
                                          [](const Screenshot& s) { return Time::unscaledTimeD + 1e-9 >= s.at; });
    if (!due) return;
    // One read-back serves the capture and every screenshot due in this frame.
    std::shared_ptr<Texture2D> frame = renderer->ReadFrame(width, height);
    if (captureNext) {
        captured = frame;
        captureNext = false;
    }
    std::vector<std::uint8_t> png;
    for (auto it = screenshots.begin(); it != screenshots.end();) {
        if (Time::unscaledTimeD + 1e-9 < it->at) {
            ++it;
            continue;
        }
        // Encoded for the first due entry and reused for the others.
        if (png.empty()) png = frame->EncodeToPNG();
        if (!png.empty() && WriteFileAtomically(it->path, png))
            Debug::Log("Screenshot written: " + it->path);
        else
            Debug::LogError("Screenshot could not be written: " + it->path);
        // The entry goes whether or not the write succeeded, so a failed screenshot is logged once
        // and not retried.
        it = screenshots.erase(it);
    }
}

// A failed opening does not throw: the partial window is torn down, and the reason stays in
// error() because close() leaves it alone.
WindowSystem::WindowSystem(WindowOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (!impl_->open()) impl_->close();
}

WindowSystem::~WindowSystem() {
    for (const Screenshot& s : impl_->screenshots)
        Debug::LogWarning("Screenshot not taken (the run ended first): " + s.path);
    impl_->close();
}

bool WindowSystem::isOpen() const { return impl_->renderer != nullptr; }
const std::string& WindowSystem::error() const { return impl_->error; }
int WindowSystem::drawableWidth() const { return impl_->width; }
int WindowSystem::drawableHeight() const { return impl_->height; }

void WindowSystem::SetSize(int width, int height) {
    if (!isOpen()) return;
    // The size is read back at once, so Screen holds what SDL reports now; a later resize event
    // refreshes it again.
    SDL_SetWindowSize(impl_->window, std::max(1, width), std::max(1, height));
    impl_->refreshSize();
}

// Empties the whole queue on each call. A quit request does not end the loop, so events queued
// behind it are still handled.
void WindowSystem::PollInput() {
    if (!isOpen()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            Application::Quit();
        } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
            // The phone sends the app away: the fight, the sound and the clock stop, the
            // preferences are saved while there is still time.
            Engine::current().EnterBackground();
        } else if (e.type == SDL_APP_DIDENTERFOREGROUND) {
            // The surface and its context were lost meanwhile: everything the GPU held is made again.
            RecreateContext();
            // Comes after the context is made again, so the engine does not resume against the
            // lost one.
            Engine::current().EnterForeground();
        } else if (e.type == SDL_WINDOWEVENT &&
                   (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            impl_->refreshSize();
        } else {
#ifdef RINGSIDE_HAS_SDL_INPUT
            HandleInputEvent(e);
#endif
        }
    }
}

void WindowSystem::SetDrawing(bool drawing) { impl_->drawing = drawing; }

void WindowSystem::Render() {
    // A skipped frame also skips takeScreenshots, so pending captures and screenshots wait for the
    // next frame that is drawn.
    if (!isOpen() || !impl_->context || !impl_->drawing) return;
    // The current context belongs to the thread, not the window; another window may have made its
    // own current since the last frame.
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    impl_->renderer->RenderFrame(impl_->width, impl_->height);
    // Must come before the swap, after which the back buffer's contents are no longer guaranteed.
    impl_->takeScreenshots();
    SDL_GL_SwapWindow(impl_->window);
}

void WindowSystem::ScheduleScreenshot(std::string path, double atSeconds) {
    // A time already past is served by the next drawn frame.
    impl_->screenshots.push_back({std::move(path), atSeconds});
}

int WindowSystem::pendingScreenshots() const { return static_cast<int>(impl_->screenshots.size()); }
void WindowSystem::CaptureNextFrame() { impl_->captureNext = true; }
std::shared_ptr<Texture2D> WindowSystem::capturedFrame() const { return impl_->captured; }
const QualityChoice& WindowSystem::qualityChoice() const { return impl_->quality; }
Renderer* WindowSystem::renderer() { return impl_->renderer.get(); }

// PollInput acts on the first event of the background pair but on the second of the foreground
// pair. SDL copies pushed events, so the locals may go out of scope.
void SendBackgroundEvents(bool enteringBackground) {
    SDL_Event first{};
    SDL_Event second{};
    first.type = enteringBackground ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_WILLENTERFOREGROUND;
    second.type = enteringBackground ? SDL_APP_DIDENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&first);
    SDL_PushEvent(&second);
}

bool WindowSystem::RecreateContext() {
    Impl& s = *impl_;
    // If an earlier rebuild could not make a context, this stays false on every later call; the
    // window itself is kept.
    if (!s.window || !s.context) return false;
    // The context goes first, as on a phone: the old renderer's GL calls then reach no context and
    // do nothing, and its handles are forgotten with it.
    SDL_GL_MakeCurrent(s.window, nullptr);
    SDL_GL_DeleteContext(s.context);
    s.context = nullptr;
    s.renderer.reset();
    if (!s.makeContext()) {
        Debug::LogError("the GL context could not be made again: " + s.error);
        return false;
    }
    // The drawable size may have changed while the app was away.
    s.refreshSize();
    Debug::Log("GL context made again (" + std::to_string(s.contextsMade) + ")");
    return true;
}

int WindowSystem::contextsMade() const { return impl_->contextsMade; }

}  // namespace engine::sdl
