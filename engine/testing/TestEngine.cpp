#include "engine/testing/TestEngine.h"

#include <unistd.h>

#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/sdl/SdlBackEnds.h"

namespace engine::testing {

namespace {
// A fresh folder in the system's temporary folder. Only a name that is already taken is tried
// again; any other failure (a folder nobody may write in) ends the test with the reason.
std::filesystem::path makeTempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    std::error_code ec;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto p = base / ("ringside-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        if (std::filesystem::create_directory(p, ec)) return p;
        if (ec && ec != std::errc::file_exists) break;
    }
    throw std::runtime_error("TestEngine: cannot make a temporary folder in " + base.string() + ": " +
                             (ec ? ec.message() : "every name tried is taken"));
}
std::vector<std::function<void(Engine&)>>& everyEngine() {
    static std::vector<std::function<void(Engine&)>> adds;
    return adds;
}
}  // namespace

void TestEngine::AddToEveryEngine(std::function<void(Engine&)> add) { everyEngine().push_back(std::move(add)); }

TestEngine::TestEngine(double frameSeconds) : dir_(makeTempDir()), frameSeconds_(frameSeconds) {
    Application::ResetForTests();
    Application::SetPersistentDataPath(dir_.string());
    if (const char* assets = std::getenv("RINGSIDE_ASSETS"); assets && *assets) {
        Application::dataPath = assets;
        Application::streamingAssetsPath = (std::filesystem::path(assets) / "StreamingAssets").string();
    }
    PlayerPrefs::Open((dir_ / "prefs.sqlite").string());
    Debug::StartCapture();
    // The real back ends, as the app hands them in: pictures decode, labels rasterise, a Device
    // audio opens one.
    sdl::UseSdlBackEnds();
    engine_ = std::make_unique<Engine>();
    for (const auto& add : everyEngine()) add(*engine_);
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
