/*
 * Reduces Bullet's contact callbacks to distinct collider records, with a coarse filter per proxy
 * before the exact test and a full filter per contact point after it.
 */
#include "engine/physics/detail/OverlapCollector.h"

#include <algorithm>

namespace engine::detail {

OverlapCollector::OverlapCollector(const btCollisionObject& query, QueryFilter filter,
                                   std::vector<ColliderRecord*>* out)
    : query_(query), filter_(filter), out_(out) {}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    if (found_ && !out_) return false;
    return filter_.coarseAccepts(*proxy);
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                           const btCollisionObjectWrapper* w1, int, int) {
    // Near misses come with a positive distance; only overlap or contact counts.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the pair in either order, so the query's side is told by address.
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == &query_ ? w1 : w0;
    ColliderRecord* rec = recordOfShape(other->getCollisionShape());
    if (!filter_.accepts(rec)) return 0;
    found_ = true;
    // One pair can report several contact points, hence the duplicate check.
    if (out_ && std::find(out_->begin(), out_->end(), rec) == out_->end()) out_->push_back(rec);
    return 0;
}

}  // namespace engine::detail
