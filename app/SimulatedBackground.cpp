/*
 * Makes one trip to the background and back, checked on each input poll; the two flags keep either
 * step from repeating.
 */
#include "app/SimulatedBackground.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/sdl/WindowSystem.h"

namespace app {

void SimulatedBackground::PollInput() {
    engine::Engine& e = engine::Engine::current();
    // The 1e-9 lets a time that rounding leaves a hair under at_ count as reached, instead of
    // waiting one more frame.
    if (!sent_ && !e.inBackground() && engine::Time::unscaledTimeD + 1e-9 >= at_) {
        sent_ = true;
        send(true);
    } else if (sent_ && !returned_ && e.inBackground() && e.backgroundSeconds() + 1e-9 >= away_) {
        returned_ = true;
        send(false);
    }
}

void SimulatedBackground::send(bool enteringBackground) {
    if (window_) {
        engine::sdl::SendBackgroundEvents(enteringBackground);
    } else if (enteringBackground) {
        engine::Engine::current().EnterBackground();
    } else {
        engine::Engine::current().EnterForeground();
    }
}

}  // namespace app
