#include "engine/testing/TestEngine.h"

#include <unistd.h>

#include <random>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/sdl/SdlBackEnds.h"

namespace engine::testing {

namespace {
std::filesystem::path makeTempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("ringside-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(p, ec)) return p;
    }
}
}  // namespace

TestEngine::TestEngine(double frameSeconds) : dir_(makeTempDir()), frameSeconds_(frameSeconds) {
    Application::ResetForTests();
    Application::SetPersistentDataPath(dir_.string());
    if (const char* assets = std::getenv("RINGSIDE_ASSETS"); assets && *assets) {
        Application::dataPath = assets;
        Application::streamingAssetsPath = (std::filesystem::path(assets) / "StreamingAssets").string();
    }
    PlayerPrefs::Open((dir_ / "prefs.sqlite").string());
    Debug::StartCapture();
    // The real back ends, as the app hands them in: labels rasterise, a Device audio opens one.
    sdl::UseSdlBackEnds();
    engine_ = std::make_unique<Engine>();
}

TestEngine::~TestEngine() {
    engine_.reset();
    PlayerPrefs::Close();
    Debug::StopCapture();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void TestEngine::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(frameSeconds_);
}

void TestEngine::advance(double seconds) {
    double start = Time::unscaledTimeD;
    do {
        engine_->RunFrame(frameSeconds_);
    } while (Time::unscaledTimeD - start + 1e-9 < seconds);
}

void TestEngine::loadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    step(1);
}

}  // namespace engine::testing
