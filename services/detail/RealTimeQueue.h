// Calls due after some seconds of real time, run on the main loop at the end of a frame. The
// queue belongs to the engine that made it: calls still waiting when it goes are dropped.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace services::detail {

class RealTimeQueue : public engine::EngineSystem {
public:
    // The current engine's queue (added at start-up by services::AddEngineSystems); null when it
    // has none.
    static RealTimeQueue* ForCurrentEngine();
    void Post(double delaySeconds, std::function<void()> fn);
    void EndFrame() override;
    std::size_t pending() const { return calls_.size(); }

private:
    struct Call {
        double due;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
};

}  // namespace services::detail
