// The portrait tool: renders every fighter's picture with the game's renderer into one folder,
// one "<fighter id>.png" each (the game reads them from its assets' portraits/ folder). It opens
// its window on SDL's offscreen driver unless SDL_VIDEODRIVER names another, so it runs on a
// machine without a display.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Fighters.h"
#include "content/GameSystems.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/sdl/SdlBackEnds.h"
#include "engine/sdl/WindowSystem.h"
#include "tools/portraits/PortraitStudio.h"

#ifndef RINGSIDE_DEFAULT_ASSETS
#define RINGSIDE_DEFAULT_ASSETS "assets"
#endif

// Exit codes: 2 for an unknown fighter id, 1 when the folder, the window or a picture fails, 0
// once the whole list is written. Bad options leave through CLI11_PARSE with that library's own
// code.
int main(int argc, char** argv) {
    CLI::App cli{"Renders the fighters' portraits with the game's renderer"};
    std::string out;
    std::string dataDir = RINGSIDE_DEFAULT_ASSETS;
    std::vector<std::string> only;
    portraits::PortraitShot shot;
    cli.add_option("--out", out, "Folder the pictures are written to (made when missing)")->required();
    cli.add_option("--data-dir", dataDir, "Folder of the game's assets (animation controllers and clips)");
    // Same lower bound as RenderPortrait's own check, so a bad size is refused before a window
    // opens. The largest allowed pair, 1024 with a supersampling of 4, asks for a window 4096
    // pixels square.
    cli.add_option("--size", shot.size, "Width and height of each picture in pixels")->check(CLI::Range(8, 1024));
    cli.add_option("--supersample", shot.supersample, "Rendered this many times larger, then averaged down")
        ->check(CLI::Range(1, 4));
    cli.add_option("--only", only, "Renders only the fighters with these ids");
    CLI11_PARSE(cli, argc, argv);

    std::vector<const content::FighterDefinition*> fighters;
    // Ids are resolved before the folder or the window is made, so a mistyped one leaves nothing
    // behind. An id given twice is rendered twice, the second picture replacing the first.
    for (const std::string& id : only) {
        const content::FighterDefinition* f = content::FindFighter(id);
        if (!f) {
            std::fprintf(stderr, "portraits: no fighter has the id %s\n", id.c_str());
            return 2;
        }
        fighters.push_back(f);
    }
    if (only.empty())
        for (const content::FighterDefinition& f : content::Fighters()) fighters.push_back(&f);

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(out, ec);
    // This test decides, not the result of the call above, so a folder that already exists passes
    // and a plain file of that name does not.
    if (!fs::is_directory(out, ec)) {
        std::fprintf(stderr, "portraits: cannot make the folder %s\n", out.c_str());
        return 1;
    }

    // The final 0 keeps a value already in the environment. Both are set before SDL starts,
    // because it picks its drivers when its subsystems initialise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Debug::Configure(true);
    engine::Application::dataPath = dataDir;
    engine::sdl::UseSdlBackEnds();
    engine::Engine engine;
    // The best the renderer has: full resolution, shadows, its most anti-aliasing.
    engine::QualitySettings::SetQualityLevel(static_cast<int>(engine::QualitySettings::names.size()) - 1);
    engine::sdl::WindowSystem* window = nullptr;
    content::GameSystemsSetup setup;
    // Keeps the window pointer for the render loop and sizes the window from the shot: the
    // defaults 256 and 2 give 512 x 512, which RenderPortrait checks before drawing.
    setup.addDisplay = [&](engine::Engine& e) {
        window = e.AddSystem<engine::sdl::WindowSystem>(portraits::StudioWindow(shot));
        return window->isOpen();
    };
    if (!content::AddGameSystems(engine, setup)) {
        // The pointer is still null if setup failed before the display was added.
        std::fprintf(stderr, "portraits: no window: %s\n", window ? window->error().c_str() : "");
        return 1;
    }

    // One engine and window serve the whole list, as RenderPortrait destroys its stage and
    // restores the ambient light and time scale after each fighter. The first failure ends the
    // run; pictures already written stay.
    for (const content::FighterDefinition* f : fighters) {
        std::string error;
        auto picture = portraits::RenderPortrait(engine, *window, *f, shot, error);
        std::string path = (fs::path(out) / (f->id + ".png")).string();
        // A null picture skips the write, so the message printed comes from whichever step failed.
        if (!picture || !portraits::WritePortrait(*picture, path, error)) {
            std::fprintf(stderr, "portraits: %s: %s\n", f->id.c_str(), error.c_str());
            return 1;
        }
        std::printf("portraits: wrote %s (%d x %d)\n", path.c_str(), picture->width(), picture->height());
    }
    return 0;
}
