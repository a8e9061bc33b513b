/*
 * Resets the shared time values and measures real frame times on a monotonic clock, so a frame's
 * length is never negative.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <thread>

namespace engine {

// Leaves maximumDeltaTime as it was.
void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = fixedTime = realtimeSinceStartup = timeSinceLevelLoad = 0.0f;
    timeD = unscaledTimeD = 0.0;
    wallClockFrames = false;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    frameCount = 0;
    inFixedTimeStep = false;
}

namespace {
double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

WallClock::WallClock() : last_(nowSeconds()), frameStart_(last_) {}

double WallClock::NextFrameSeconds() {
    Time::wallClockFrames = true;
    double now = nowSeconds();
    double dt = now - last_;
    last_ = now;
    frameStart_ = now;
    return dt;
}

// Counts from the frame's start, so work already done shortens the sleep: 0.010 s into a 0.016 s
// frame it sleeps 0.006 s, and a late frame not at all.
void WallClock::Pace(double seconds) {
    double until = frameStart_ + seconds;
    double now = nowSeconds();
    if (until > now) std::this_thread::sleep_for(std::chrono::duration<double>(until - now));
}

}  // namespace engine
