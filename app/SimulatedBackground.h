// --simulate-background: sends the app to the background once and brings it back, as a phone
// does when the player leaves it. In a window the pair of platform events goes on SDL's queue, so
// the window's own handling (context loss included) runs; headless the engine hears them at once.
#pragma once

#include "engine/core/EngineSystem.h"

namespace app {

class SimulatedBackground : public engine::EngineSystem {
public:
    SimulatedBackground(double atSeconds, double awaySeconds, bool window)
        : at_(atSeconds), away_(awaySeconds), window_(window) {}
    void PollInput() override;

private:
    void send(bool enteringBackground);
    double at_;
    double away_;
    bool window_;
    bool sent_ = false;
    bool returned_ = false;
};

}  // namespace app
