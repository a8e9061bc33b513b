// The world's dispatcher: skips the narrowphase for pairs with a trigger, whose overlaps are
// confirmed separately after the step.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class TriggerSkippingDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
};

}  // namespace engine::detail
