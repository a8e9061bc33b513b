#include "engine/physics/detail/PairFilter.h"

#include "engine/physics/detail/WorldRecords.h"

namespace engine::detail {

BodyRecord* movingBodyOf(const btCollisionObject& object) {
    switch (static_cast<ObjectKind>(object.getUserIndex())) {
        case ObjectKind::Body:
            return static_cast<BodyRecord*>(object.getUserPointer());
        case ObjectKind::Collider:
            return static_cast<ColliderRecord*>(object.getUserPointer())->body;
    }
    return nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
    if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
    auto* objectA = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* objectB = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    BodyRecord* a = movingBodyOf(*objectA);
    BodyRecord* b = movingBodyOf(*objectB);
    // Two static colliders never meet; a body never meets the triggers that ride on it.
    if ((!a && !b) || a == b) return false;
    // Something must answer the pair: a dynamic body, or a trigger reporting the overlap.
    bool dynamic = (a && !a->kinematic) || (b && !b->kinematic);
    bool trigger = !objectA->hasContactResponse() || !objectB->hasContactResponse();
    return dynamic || trigger;
}

}  // namespace engine::detail
