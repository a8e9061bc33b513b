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
    RayCollector(QueryFilter filter, bool all);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
    const std::vector<Hit>& hits() const { return hits_; }

private:
    QueryFilter filter_;
    bool all_;
    std::vector<Hit> hits_;
};

}  // namespace engine::detail
