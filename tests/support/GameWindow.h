// The game's systems with a real window of the test's size (SDL's offscreen driver) at High
// quality, for tests that look at what is drawn. Mesa's context teardown leaves bytes behind
// that no leak suppression can name, so the leak check is off in these tests.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "content/GameSystems.h"
#include "engine/render/QualitySettings.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/TestWindowScale.h"

namespace testsupport {

// False when a system could not be added; `window` is then the window that did not open (or null).
// The size is given at full scale (the test window scale applies to it).
inline bool AddGameSystemsWithWindow(engine::Engine& engine, engine::sdl::WindowSystem*& window, int width = 1280,
                                     int height = 720) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    engine::QualitySettings::SetQualityLevel(2);
    content::GameSystemsSetup setup;
    setup.addDisplay = [&window, width, height](engine::Engine& e) {
        window = e.AddSystem<engine::sdl::WindowSystem>(engine::sdl::WindowOptions{
            engine::testing::Scaled(width), engine::testing::Scaled(height), false, false, "test"});
        return window->isOpen();
    };
    return content::AddGameSystems(engine, setup);
}

}  // namespace testsupport
