// Starts the ironSource SDK; the manager and the start-up scene then call the SDK directly.
#pragma once

#include "engine/core/Behaviour.h"

namespace mediation {

class IronSourceStart : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
};

}  // namespace mediation
