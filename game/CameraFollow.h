// The fight camera: follows its target along the fight line with damped motion, kept between a
// left and a right limit, and looks at the arena from a fixed angle. The height offset is taken
// off the target's height, so a camera above the fighters has a negative one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace game {

class CameraFollow : public engine::Cloneable<CameraFollow, engine::MonoBehaviour> {
public:
    engine::Ref<engine::Transform> target;
    float distanceToTarget = 5.0f;  // z offset from the target (absolute z unless FollowZAxis)
    float heightOffset = 5.0f;      // subtracted from the target's height
    float viewAngle = 10.0f;        // third component of the view quaternion
    engine::Vector3 AdditionalOffset;
    bool FollowZAxis = false;
    float DampX = 3.0f;  // per second
    float DampY = 3.0f;
    float DampZ = 3.0f;
    float MinLeft = 0.0f;   // upper bound of the camera's x
    float MaxRight = 0.0f;  // lower bound of the camera's x
    bool UseWaveAreaCollider = false;
    engine::Ref<engine::BoxCollider> CurrentAreaCollider;
    float AreaColliderViewOffset = 0.0f;

    void Start() override;
    void Update() override;

    void SetPlayerAsTarget();
    // A half turn about (0, 180, viewAngle): along world -z, tilted up for a positive angle
    // and down for a negative one, with the camera's right towards world -x.
    engine::Quaternion ViewRotation() const;
};

}  // namespace game
