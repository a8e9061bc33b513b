// Entry point of the game: reads the command line, prepares the application's folders and
// services, then runs the build list headless (virtual clock) or in a window.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/AppOptions.h"
#include "app/AppWindow.h"
#include "app/SimulatedBackground.h"
#include "app/WindowRun.h"
#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/PlayerSettings.h"
#include "content/harness/Autopilot.h"
#include "content/harness/FightSession.h"
#include "content/harness/FlowAutopilot.h"
#include "content/harness/ScreenProbe.h"
#include "content/harness/SelectionAutopilot.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/CaBundle.h"
#include "engine/core/platform/DataFiles.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/core/platform/Screen.h"
#include "engine/core/platform/StoredFile.h"
#include "engine/sdl/SdlBackEnds.h"
#include "game/Difficulty.h"
#include "services/AdSandbox.h"
#include "services/EngineSystems.h"

#ifndef RINGSIDE_DEFAULT_ASSETS
// Used only when the build defines no path of its own; --data-dir overrides either at run time.
#define RINGSIDE_DEFAULT_ASSETS "assets"
#endif

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    // Frame trace, input record and replay, fight hash. A replay brings its seed and scene.
    content::FightSession session;
    if (!session.Load({options.tracePath, options.recordPath, options.replayPath, options.seed, options.scene})) {
        std::fprintf(stderr, "ringside: %s\n", engine::LogText(session.error(), 512).c_str());
        return 2;
    }
    options.seed = session.seed();
    options.scene = session.scene();
    if (session.replaying()) {
        options.autopilot = false;  // its presses are in the record
        options.seconds = 0;        // the record's frames decide the length
    }
    content::InstallBuildList();
    const int start = app::StartSceneIndex(options);
    if (start < 0) return 2;

    namespace fs = std::filesystem;
    engine::Debug::Configure(true, options.logFile);
    std::string assets = options.dataDir.empty() ? RINGSIDE_DEFAULT_ASSETS : options.dataDir;
    engine::Application::dataPath = assets;
    engine::Application::streamingAssetsPath = (fs::path(assets) / "StreamingAssets").string();
    // A data folder given as a file is a packed archive (as an app package is): read from inside it.
    if (std::error_code ec; !options.dataDir.empty() && !fs::is_directory(options.dataDir, ec)) {
        if (std::string error = engine::DataFiles::MountArchive(options.dataDir); !error.empty()) {
            std::fprintf(stderr, "ringside: --data-dir: %s\n", engine::LogText(error, 512).c_str());
            return 2;
        }
    }
    if (!options.persistentDir.empty()) engine::Application::SetPersistentDataPath(options.persistentDir);
    engine::Application::platform =
        options.platform == "desktop" ? engine::RuntimePlatform::LinuxPlayer : engine::RuntimePlatform::Android;
    if (options.offline) {
        engine::Application::offline = true;
        engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    }
    if (options.seed) engine::Random::InitState(*options.seed);
    if (options.seed) services::AdSandbox::Seed(*options.seed);
    if (!options.adSandbox.empty()) {
        if (auto error = services::AdSandbox::LoadSettingsFile(options.adSandbox)) {
            engine::Debug::LogError("--ad-sandbox: " + engine::LogText(*error, 300));
            return 2;
        }
    }
    if (int removed = engine::RemoveLeftoverTemporaries(engine::Application::persistentDataPath()); removed > 0)
        engine::Debug::Log("persistent folder: removed " + std::to_string(removed) +
                           " temporary files an earlier run left behind");
    engine::PlayerPrefs::Open((fs::path(engine::Application::persistentDataPath()) / "prefs.sqlite").string());
    // The safe area given once stays for later runs (a device's cut-out does not move).
    if (!options.safeArea.empty()) {
        engine::PlayerPrefs::SetString(app::kSafeAreaKey, options.safeArea);
        engine::PlayerPrefs::Save();
    }
    if (auto insets = app::ParseSafeArea(engine::PlayerPrefs::GetString(app::kSafeAreaKey, "")))
        engine::Screen::safeInsets = *insets;
    // https trusts the authorities packed with the data, as on a phone (which has no system bundle
    // an app can read).
    if (std::string error = engine::CaBundle::Install(); !error.empty())
        engine::Debug::LogWarning("https: " + engine::LogText(error, 300) + "; the system's authorities are trusted");
    if (!options.difficulty.empty())
        if (auto level = game::Difficulty::Parse(options.difficulty)) game::Difficulty::SetForRun(*level);
    // Closed after the engine has ended (it may still store values on the way out).
    struct PrefsAtExit {
        ~PrefsAtExit() { engine::PlayerPrefs::Close(); }
    } prefsAtExit;

    engine::sdl::UseSdlBackEnds();
    engine::Engine engine;
    app::AppWindow display;
    content::GameSystemsSetup setup;
    setup.audio = options.headless ? engine::AudioOutput::Silent : engine::AudioOutput::Device;
    if (!options.headless) setup.addDisplay = [&](engine::Engine& e) { return display.Open(e, options); };
    if (!content::AddGameSystems(engine, setup)) {
        engine::Debug::LogError("could not open a window: " + display.error + " (use --headless to run without one)");
        return 1;
    }
    // The player's stored settings (a quality level given on the command line outranks them).
    if (options.quality < 0) content::PlayerSettings::ApplyStored();
    if (options.autopilot) {
        // A seeded run also varies the autopilot's own choices (fighter, blocks, jump-ins).
        engine.AddSystem<content::Autopilot>(
            options.seed.value_or(7),
            content::Autopilot::KindNamed(options.autopilotKind).value_or(content::AutopilotKind::Expert));
        engine.AddSystem<content::SelectionAutopilot>(options.seed.value_or(11), options.fighter);
        // The menus between the fights are walked too.
        engine.AddSystem<content::FlowAutopilot>();
    }
    if (!options.screenReport.empty()) engine.AddSystem<content::ScreenProbe>(options.presses, options.screenReport);
    if (options.backgroundAt)
        engine.AddSystem<app::SimulatedBackground>(*options.backgroundAt, options.backgroundSeconds, !options.headless);
    if (options.headless && !options.screenshots.empty())
        engine::Debug::LogWarning("--screenshot needs a window; ignored in a headless run");
    if (!session.Attach(engine)) {
        engine::Debug::LogError(engine::LogText(session.error(), 512));
        return 2;
    }
    // The service stand-ins' systems come last, after the game's own.
    services::AddEngineSystems(engine);
    engine::SceneManager::LoadScene(start);
    engine.scenes().applyPending();

    if (display.window) {
        engine::WallClock wall;
        // The crawler wants the screens, not real time: frames of 1/20 s reach them in a third of
        // the frames a phone draws.
        engine::VirtualClock probeClock{1.0 / 20.0};
        engine::Clock& windowClock = options.screenReport.empty() ? static_cast<engine::Clock&>(wall) : probeClock;
        int code = app::RunWindowed(engine, *display.window, options, session.Clock(windowClock, true));
        return session.Finish() ? code : 1;
    }
    engine::VirtualClock virtualClock;
    engine::Clock& clock = session.Clock(virtualClock, false);
    if (options.seconds > 0) {
        engine.RunFor(options.seconds, clock);
    } else {
        while (!engine::Application::quitRequested()) engine.RunFrame(clock.NextFrameSeconds());
    }
    engine::Debug::Log("Headless run ended after " + std::to_string(std::lround(engine::Time::unscaledTimeD)) +
                       " s of game time");
    return session.Finish() ? 0 : 1;
}
