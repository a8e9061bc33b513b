// A headless engine for tests: a temporary persistent folder, the virtual clock (1/60 s frames),
// log capture, and helpers to step frames and advance time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine::testing {

class TestEngine {
public:
    // Throws std::runtime_error when no temporary folder can be made.
    explicit TestEngine(double frameSeconds = 1.0 / 60.0);
    ~TestEngine();

    Engine& engine() { return *engine_; }
    // Runs `frames` frames of the virtual clock.
    void step(int frames = 1);
    // Runs frames until `seconds` of unscaled time have passed (whole frames, at least one).
    void advance(double seconds);
    double frameSeconds() const { return frameSeconds_; }
    void setFrameSeconds(double s) { frameSeconds_ = s; }
    // Loads a scene of the build list by name and runs the frame that applies it.
    void loadScene(const std::string& name);

    const std::filesystem::path& persistentDir() const { return dir_; }

    // Runs `add` on the engine of every TestEngine made from now on, right after it is made and
    // in the order given: how the layers above the engine hand a test program their own systems
    // at start-up, as the app adds them (tests/support/ServiceSystems.cpp).
    static void AddToEveryEngine(std::function<void(Engine&)> add);

private:
    std::filesystem::path dir_;
    double frameSeconds_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
