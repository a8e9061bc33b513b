// Broadphase pair filter of the world: the layer matrix through group and mask, and no pair for
// two unmoving colliders, within one body, or where nothing would answer it.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

struct BodyRecord;

// The body a Bullet collision object moves with, or null for a static one.
BodyRecord* movingBodyOf(const btCollisionObject& object);

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine::detail
