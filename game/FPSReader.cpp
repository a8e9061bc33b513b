// Samples are taken on game time, so no report is made while the game is paused.
#include "game/FPSReader.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "services/FacebookAppEvents.h"
#include "services/Flurry.h"

namespace game {

namespace {

// Rounds to the nearest integer, halves to even.
int roundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void FPSReader::Awake() {
    if (_Instance && _Instance.get() != this) {
        engine::Debug::Log(gameObject().name);
        engine::DontDestroyOnLoad(&gameObject());
        engine::Destroy(&gameObject());
        return;
    }
    _Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void FPSReader::Start() {
    // A duplicate gets no sample buffer and no sampling loop, so the registered instance alone
    // reports.
    if (_Instance.get() != this) return;
    FPSec.assign(10, 0.0f);
    StartCoroutine(Sampling(), "Sampling");
}

void FPSReader::Update() {
    // Moves the smoothed frame time a tenth of the way towards the newest one. From 0.020 s, a
    // frame of 0.030 s gives 0.021 s, so fps drops from 50 to about 47.6 instead of jumping to 33.
    deltaTime += (engine::Time::unscaledDeltaTime - deltaTime) * 0.1f;
    if (deltaTime > 0.0f) fps = 1.0f / deltaTime;
}

engine::Routine FPSReader::Sampling() {
    for (;;) {
        // SecCount is the 1-based slot of the next sample. It reaches 11 once indexes 0 to 9 are
        // filled, and resetting it to 1 here, before the next write, keeps the index inside the
        // ten entries.
        if (SecCount > 10) {
            for (float sample : FPSec) TotFps += sample;
            AvgFPS = roundHalfEven(TotFps / 10.0f);
            SecCount = 1;
            Report(AvgFPS);
            // The total is a member that the loop above adds to, so it must be back at zero before
            // the next ten samples.
            TotFps = 0.0f;
        }
        co_await engine::WaitForSeconds{1.0f};
        FPSec[static_cast<std::size_t>(SecCount - 1)] = static_cast<float>(roundHalfEven(fps));
        ++SecCount;
    }
}

std::string FPSReader::BandName(int value) {
    if (value < 1) return {};
    if (value > 100) return "FPS (100>>)";
    // Integer division rounds up to a multiple of 5: 56 gives 60 / 5 * 5 = 60 and 60 gives 64 / 5
    // * 5 = 60, both in band 56-60, while 61 gives 65.
    int high = ((value + 4) / 5) * 5;
    return "FPS (" + std::to_string(high - 4) + "-" + std::to_string(high) + ")";
}

void FPSReader::Report(int value) {
    std::string band = BandName(value);
    if (band.empty()) {
        engine::Debug::Log("Garbage Values");
        return;
    }
    if (services::FacebookAppEvents::IsInitialized()) services::FacebookAppEvents::LogAppEvent(band, 1.0f);
    services::Flurry::LogEvent(band);
    engine::Debug::Log(band);
}

}  // namespace game
