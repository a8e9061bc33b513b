// The Bullet world behind PhysicsSystem and Physics: one record per enabled collider and body,
// brought up to date with the scene before every step (sync) and before a query when anything a
// query sees may have changed, stepped at the fixed step, and read back into the Transforms and
// the trigger events.
#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/OverlapCollector.h"
#include "engine/physics/detail/PairFilter.h"
#include "engine/physics/detail/QueryFilter.h"
#include "engine/physics/detail/RayCollector.h"
#include "engine/physics/detail/TriggerSkippingDispatcher.h"
#include "engine/physics/detail/TriggerTracker.h"
#include "engine/physics/detail/WorldRecords.h"  // also declares Collider and Rigidbody

namespace engine::detail {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void attach(Collider& c);
    void detach(Collider& c);
    void attach(Rigidbody& rb);
    void detach(Rigidbody& rb);
    // A component is about to be freed: its trigger pairs end now.
    void destroyed(Collider& c);

    // Takes over what code changed since the last sync.
    void sync();
    // Syncs unless nothing a query sees has changed: no collider came or went, no transform
    // moved anywhere, no layer, trigger flag, shape field or collision matrix changed.
    void syncForQuery();
    void step(float dt);

    bool overlaps(const btCollisionShape& shape, const btTransform& pose, QueryFilter filter);
    std::vector<Collider*> overlapping(const btCollisionShape& shape, const btTransform& pose, QueryFilter filter);
    // The nearest hit from `from` to `to`, if any.
    bool raycast(Vector3 from, Vector3 to, QueryFilter filter, RaycastHit& hit);
    // Every hit from `from` to `to`, nearest first.
    std::vector<RaycastHit> raycastAll(Vector3 from, Vector3 to, QueryFilter filter);

    btDiscreteDynamicsWorld& bullet() { return *world_; }

private:
    ColliderRecord* find(const Collider& c);
    BodyRecord* find(const Rigidbody& rb);

    void refreshFilters();
    bool unchangedSinceSync() const;
    void syncBody(BodyRecord& b);
    void syncCollider(ColliderRecord& r);
    void buildBody(BodyRecord& b);
    void applyBodySettings(BodyRecord& b);
    void rebuildCompound(BodyRecord& b);
    void buildCollider(ColliderRecord& r, BodyRecord* body);
    void unbuildCollider(ColliderRecord& r);
    void placeCollider(ColliderRecord& r);
    void placeBody(BodyRecord& b, const btTransform& pose, bool keepVelocity);
    void followBody(BodyRecord& b);
    void addObject(btCollisionObject& object, int group, int mask);
    void removeObject(btCollisionObject& object);
    void addBody(BodyRecord& b);
    void removeBody(BodyRecord& b);
    btTransform localPose(const ColliderRecord& r, const BodyRecord& b) const;
    void pushMotion(BodyRecord& b);
    void writeBack(BodyRecord& b);
    void collectTriggers();
    static RaycastHit hitOf(const RayCollector::Hit& h, Vector3 from, Vector3 to);

    // The pair cache (in the broadphase) calls these two, so they outlive it.
    PairFilter pairFilter_;
    btGhostPairCallback ghostPairs_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<TriggerSkippingDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    // Reused by every overlap query; never added to the world.
    btCollisionObject queryObject_;
    // What an overlap query found, kept so that each query reuses its room.
    std::vector<ColliderRecord*> foundScratch_;

    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    TriggerTracker triggers_;
    // Bumped when bodies come or go, so colliders look for their body again.
    unsigned structureEpoch_ = 1;
    unsigned matrixVersion_ = 0;
    // What the last sync saw: every transform change up to this count, and no membership change since.
    unsigned long long syncedTransformChanges_ = 0;
    bool membershipChanged_ = true;
};

}  // namespace engine::detail
