// The orbit turns about the vertical axis through the target's position.
#include "game/RotateAround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/CameraFollow.h"

namespace game {

void RotateAround::Start() {
    Check = true;
    Invoke("ResetValue", kOrbitSeconds, [this] { ResetValue(); });
}

void RotateAround::Update() {
    if (!Check || !target) return;
    transform().RotateAround(target->position(), engine::Vector3::up(), kDegreesPerSecond * engine::Time::deltaTime);
}

void RotateAround::ResetValue() {
    CancelInvoke("ResetValue");
    Check = false;
    if (auto* follow = GetComponent<CameraFollow>()) follow->SetEnabled(true);
    SetEnabled(false);
}

}  // namespace game
