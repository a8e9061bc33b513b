// A spinner: turns its object about the vertical axis at 100 degrees per second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class Rotate : public engine::Cloneable<Rotate, engine::MonoBehaviour> {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    engine::Vector3 angle;  // Euler angles in degrees, taken from the object at start

    void Start() override;
    void Update() override;
};

}  // namespace game
