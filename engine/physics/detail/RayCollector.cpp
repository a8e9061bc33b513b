/*
 * Turns each hit Bullet reports into a collider record, filters it, and either keeps it as the
 * nearest or merges it into the caller's list. The fraction returned to Bullet steers the rest of
 * the cast: it shortens the ray in nearest mode and leaves it alone in list mode.
 */
#include "engine/physics/detail/RayCollector.h"

#include <algorithm>

namespace engine::detail {

RayCollector::RayCollector(QueryFilter filter, std::vector<Hit>* all) : filter_(filter), all_(all) {}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const { return filter_.coarseAccepts(*proxy); }

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    const btCollisionShape* shape = r.m_collisionObject->getCollisionShape();
    if (shape->isCompound()) {
        // Bullet reports the child of a compound as the triangle index.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        auto* compound = static_cast<const btCompoundShape*>(shape);
        // An index outside the child list leaves no shape, hence no record, and the filter below
        // drops the hit.
        shape = child >= 0 && child < compound->getNumChildShapes() ? compound->getChildShape(child) : nullptr;
    }
    ColliderRecord* rec = recordOfShape(shape);
    // Returning the unchanged fraction keeps the ray at its present length, so a rejected collider
    // hides nothing behind it.
    if (!filter_.accepts(rec)) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    m_collisionObject = r.m_collisionObject;
    if (all_) {
        auto same = std::find_if(all_->begin(), all_->end(), [rec](const Hit& h) { return h.record == rec; });
        if (same == all_->end()) {
            all_->push_back({rec, r.m_hitFraction, normal});
        } else if (r.m_hitFraction < same->fraction) {
            *same = {rec, r.m_hitFraction, normal};
        }
        // The ray is not shortened, so farther colliders are still reported. A collider hit at 0.6
        // and then at 0.3 keeps one entry, at 0.3.
        return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    nearest_ = {rec, r.m_hitFraction, normal};
    return r.m_hitFraction;
}

}  // namespace engine::detail
