// What a scene query looks at: a layer mask and whether triggers count; and the collider behind
// a leaf shape (every collider's Bullet shape carries its record).
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/WorldRecords.h"

namespace engine::detail {

struct QueryFilter {
    int layerMask = -1;
    bool triggers = true;

    bool coarseAccepts(const btBroadphaseProxy& proxy) const;
    bool accepts(const ColliderRecord* rec) const;
};

// The collider behind a leaf shape (every collider's shape carries its record).
inline ColliderRecord* recordOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

}  // namespace engine::detail
