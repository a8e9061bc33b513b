/*
 * Filters in two stages: a cheap test on the broadphase proxy's whole group, then an exact one on
 * the single collider's layer and trigger flag.
 */
#include "engine/physics/detail/QueryFilter.h"

namespace engine::detail {

bool QueryFilter::coarseAccepts(const btBroadphaseProxy& proxy) const {
    if ((proxy.m_collisionFilterGroup & layerMask) == 0) return false;
    auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    return triggers || object->hasContactResponse();
}

bool QueryFilter::accepts(const ColliderRecord* rec) const {
    if (!rec) return false;
    // Layer 5 tests bit value 32; the & 31u keeps the shift within the width of an unsigned int.
    if ((static_cast<unsigned>(layerMask) & (1u << (static_cast<unsigned>(rec->layer) & 31u))) == 0) return false;
    return triggers || !rec->trigger;
}

}  // namespace engine::detail
