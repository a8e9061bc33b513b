// Delivers the ad sandbox's callbacks and the test-mode overlays' clocks once a frame, before
// Update.
#pragma once

#include "engine/core/EngineSystem.h"

namespace services::detail {

class AdSandboxPump : public engine::EngineSystem {
public:
    void PollInput() override;
};

}  // namespace services::detail
