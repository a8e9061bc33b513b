// Frame time as the game reads it. The engine writes these once per frame from its clock source;
// `timeScale` scales game time (0 stops fixed steps, scaled waits and delayed calls).
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline float timeSinceLevelLoad = 0.0f;
    static inline float timeScale = 1.0f;
    static inline std::uint64_t frameCount = 0;
    static inline bool inFixedTimeStep = false;

    // Precise clock values behind the float views, used by waits.
    static inline double timeD = 0.0;
    static inline double unscaledTimeD = 0.0;
    // The frames come from the wall clock (a window); false on a virtual clock, where a run must
    // repeat frame for frame, so work handed to other threads is awaited at a fixed frame.
    static inline bool wallClockFrames = false;

    static void Reset();
};

// Where frame times come from: the wall clock in a window, a fixed step in tests and headless runs.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds of real time since the previous call (the first call gives the first frame's time).
    virtual double NextFrameSeconds() = 0;
    // Waits, if the clock runs on wall time, so that frames are at least `seconds` apart.
    virtual void Pace(double /*seconds*/) {}
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
    double NextFrameSeconds() override {
        Time::wallClockFrames = false;
        return frameSeconds_;
    }
    void SetFrameSeconds(double s) { frameSeconds_ = s; }
    double frameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
};

class WallClock : public Clock {
public:
    WallClock();
    double NextFrameSeconds() override;
    void Pace(double seconds) override;

private:
    double last_;
    double frameStart_;
};

}  // namespace engine
