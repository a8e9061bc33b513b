// Blends are clamped: a damping factor of a whole frame or more lands on the goal at once.
#include "game/CameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"

namespace game {

using engine::Mathf;

void CameraFollow::SetPlayerAsTarget() {
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) target = &player->transform();
}

// A target that is already set wins over the tagged player; the first placement is neither damped
// nor clamped.
void CameraFollow::Start() {
    if (!target) SetPlayerAsTarget();
    engine::Transform* t = target.get();
    if (!t) return;
    engine::Vector3 p = t->position();
    transform().SetPosition({p.x, p.y - heightOffset, p.z + distanceToTarget});
}

engine::Quaternion CameraFollow::ViewRotation() const {
    // These are raw components, not degrees: after normalizing only their ratio counts, so 10
    // against 180 tilts the view by about 6.4 degrees.
    return engine::Quaternion(0.0f, 180.0f, viewAngle, 0.0f).normalized();
}

void CameraFollow::Update() {
    engine::Transform* t = target.get();
    if (!t) return;
    float dt = engine::Time::deltaTime;
    engine::Vector3 goal = t->position();
    engine::Vector3 current = transform().position();

    // With DampX 3 and a 1/60 s frame, this closes 5% of the remaining gap.
    float x = Mathf::Lerp(current.x, goal.x, DampX * dt);
    float y = Mathf::Lerp(current.y, goal.y - heightOffset, DampY * dt);
    float z = distanceToTarget;
    if (FollowZAxis) z = Mathf::Lerp(current.z, goal.z + distanceToTarget, DampZ * dt);

    // Must precede the bound below, which dereferences the collider; the flag stays off until set
    // again.
    if (!CurrentAreaCollider) UseWaveAreaCollider = false;
    float lowerBound =
        UseWaveAreaCollider ? CurrentAreaCollider->transform().position().x + AreaColliderViewOffset : MaxRight;
    x = Mathf::Clamp(x, lowerBound, MinLeft);

    // Added after the clamp, so the x limits apply to the position before this offset.
    transform().SetPosition(engine::Vector3{x, y, z} + AdditionalOffset);
    transform().SetRotation(ViewRotation());
}

}  // namespace game
