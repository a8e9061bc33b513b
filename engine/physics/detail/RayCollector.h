// The nearest hit along a ray, or every hit, each resolved to its own collider (a compound
// child included).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/detail/QueryFilter.h"

namespace engine::detail {

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        ColliderRecord* record = nullptr;
        btScalar fraction = 1;
        btVector3 normal{0, 0, 0};
    };
    // With `all` null it keeps only the nearest hit (no list is made); otherwise every collider
    // hit goes into `all` once, at its nearest point, in the order Bullet reports them.
    RayCollector(QueryFilter filter, std::vector<Hit>* all);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
    // The nearest hit; valid when hasHit().
    const Hit& nearest() const { return nearest_; }

private:
    QueryFilter filter_;
    std::vector<Hit>* all_;
    Hit nearest_;
};

}  // namespace engine::detail
