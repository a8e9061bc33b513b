// Collects the colliders a query object touches (the overlap queries, and the confirmation of a
// trigger's bounding-box candidates). Only real overlaps count: distance <= 0.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/detail/QueryFilter.h"

namespace engine::detail {

// With no output list it stops at the first collider.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& query, QueryFilter filter, std::vector<ColliderRecord*>* out);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override;
    bool found() const { return found_; }

private:
    const btCollisionObject& query_;
    QueryFilter filter_;
    std::vector<ColliderRecord*>* out_;
    bool found_ = false;
};

}  // namespace engine::detail
