// The opening orbit: circles its camera round a target for 4 seconds, then hands over to the
// follow camera on the same object.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class RotateAround : public engine::Cloneable<RotateAround, engine::MonoBehaviour> {
public:
    static constexpr float kDegreesPerSecond = 90.0f;
    static constexpr float kOrbitSeconds = 4.0f;

    engine::Ref<engine::Transform> target;
    bool Check = false;  // the orbit is running

    void Start() override;
    void Update() override;

    // Ends the orbit at once: the follow camera takes over.
    void ResetValue();
};

}  // namespace game
