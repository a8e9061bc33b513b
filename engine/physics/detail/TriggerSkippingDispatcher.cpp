/*
 * Turns away a pair when either object lacks contact response, and leaves the others to Bullet's
 * own test.
 */
#include "engine/physics/detail/TriggerSkippingDispatcher.h"

namespace engine::detail {

bool TriggerSkippingDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    if (!body0->hasContactResponse() || !body1->hasContactResponse()) return false;
    return btCollisionDispatcher::needsCollision(body0, body1);
}

}  // namespace engine::detail
