// Only the yaw grows; the other two angles stay as the object had them at start.
#include "game/Rotate.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    // Wrapped, so that a long spin keeps its precision.
    angle.y = std::fmod(angle.y + kDegreesPerSecond * engine::Time::deltaTime, 360.0f);
    transform().SetEulerAngles(angle);
}

}  // namespace game
