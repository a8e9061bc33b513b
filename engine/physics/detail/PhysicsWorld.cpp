/*
 * Mirrors the scene's colliders and rigidbodies into a Bullet world and carries the results back.
 * Attaching only creates a record; sync later builds or updates the Bullet objects, bodies first,
 * then colliders, then the compounds that gather each body's solid shapes. A step runs sync,
 * pushMotion, the simulation, writeBack and the trigger collection in that order, while queries
 * sync first if something they see has changed. Change counters tell a move made by code from one
 * made by the step. Bullet objects hold raw pointers to records and shapes, so they leave the
 * world before either is freed.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"

namespace engine::detail {

namespace {

// Bullet's default margin; boxes keep it inside their half-extents.
constexpr float kBoxMargin = 0.04f;
// Below this a dimension is treated as this, so that no shape degenerates.
constexpr float kMinDimension = 1e-3f;
// A child pose that moved less than this (m, or quaternion dot from 1) is left alone.
constexpr float kPoseTolerance = 1e-6f;

// Layers wrap at 32, so layer 33 gives the same bit as layer 1. Shifting an unsigned one keeps
// layer 31 well defined.
int layerBit(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

// The shape carries its owner as user pointer, because the solid colliders of one body share a
// single Bullet object and only the child shape tells them apart.
std::unique_ptr<btCollisionShape> makeShape(const ShapeSpec& spec, ColliderRecord* owner) {
    std::unique_ptr<btCollisionShape> shape;
    switch (spec.kind) {
        case ShapeSpec::Kind::Box: {
            // A flat box with a zero half-extent becomes 0.001 here, and the margin below then
            // comes out as 0.0005 instead of 0.04.
            Vector3 h{std::max(spec.halfExtents.x, kMinDimension), std::max(spec.halfExtents.y, kMinDimension),
                      std::max(spec.halfExtents.z, kMinDimension)};
            auto box = std::make_unique<btBoxShape>(toBt(h));
            // A thin box gets a thinner margin, so its faces still lie where its size says.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({h.x, h.y, h.z})));
            shape = std::move(box);
            break;
        }
        case ShapeSpec::Kind::Capsule:
            // Bullet's capsule height is the distance between the cap centres, so a segment of
            // zero is valid and leaves a sphere; only the radius needs the minimum.
            shape =
                std::make_unique<btCapsuleShape>(std::max(spec.radius, kMinDimension), std::max(spec.segment, 0.0f));
            break;
        case ShapeSpec::Kind::Sphere:
            shape = std::make_unique<btSphereShape>(std::max(spec.radius, kMinDimension));
            break;
    }
    shape->setUserPointer(owner);
    return shape;
}

// Exact, unlike Vector3's ==: any write the sync has not seen counts.
bool sameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Bullet sets the broadphase handle when an object is added and clears it on removal, so no
// separate flag has to be kept in step.
bool inWorld(const btCollisionObject& object) { return object.getBroadphaseHandle() != nullptr; }

// The dot's absolute value is used because q and -q are the same rotation. The dot is the cosine
// of half the angle between the poses, so the tolerance lets turns of up to about 0.003 rad pass
// as unchanged.
bool posesDiffer(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kPoseTolerance * kPoseTolerance) return true;
    return std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) > kPoseTolerance;
}

// The freezeRotation flag adds all the rotation bits to whatever the constraints already lock; it
// never unlocks an axis.
int lockedAxesOf(const Rigidbody& rb) {
    int axes = rb.constraints & RigidbodyConstraints::FreezeAll;
    if (rb.freezeRotation) axes |= RigidbodyConstraints::FreezeRotation;
    return axes;
}

// Gives a Bullet axis factor, 0 for a locked axis and 1 for a free one: with just y locked the
// result is (1, 0, 1).
btVector3 freeAxes(int locked, int x, int y, int z) {
    return {(locked & x) ? 0.0f : 1.0f, (locked & y) ? 0.0f : 1.0f, (locked & z) ? 0.0f : 1.0f};
}

// Finds the record whose owner field holds this address, by linear search, and returns an iterator
// so that detach can erase it. Records sit behind unique_ptr, so raw pointers to them stay valid
// when the vector grows or another record is erased.
template <class Record, class Owner>
auto findIn(std::vector<std::unique_ptr<Record>>& records, const Owner* owner, Owner* Record::*field) {
    return std::find_if(records.begin(), records.end(),
                        [&](const std::unique_ptr<Record>& r) { return r.get()->*field == owner; });
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<TriggerSkippingDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->getPairCache()->setOverlapFilterCallback(&pairFilter_);
    // Without this callback Bullet does not fill the overlap lists of ghost objects, which
    // collectTriggers reads.
    world_->getPairCache()->setInternalGhostPairCallback(&ghostPairs_);
    // Static colliders update their boxes when code moves them; the rest are kept active.
    world_->setForceUpdateAllAabbs(false);
    // Gravity is set on each body in rebuildCompound, since a body can opt out of it.
    world_->setGravity(btVector3(0, 0, 0));
}

// The records are declared after world_ and would be destroyed before it, leaving the world with
// dangling objects, so everything is taken out first. Colliders go before bodies because
// unbuildCollider still reaches into the body's record and compound.
PhysicsWorld::~PhysicsWorld() {
    for (auto& r : colliders_) unbuildCollider(*r);
    for (auto& b : bodies_) removeBody(*b);
    colliders_.clear();
    bodies_.clear();
}

ColliderRecord* PhysicsWorld::find(const Collider& c) {
    auto it = findIn(colliders_, &c, &ColliderRecord::collider);
    return it == colliders_.end() ? nullptr : it->get();
}

BodyRecord* PhysicsWorld::find(const Rigidbody& rb) {
    auto it = findIn(bodies_, &rb, &BodyRecord::rb);
    return it == bodies_.end() ? nullptr : it->get();
}

// ---- membership ----

void PhysicsWorld::attach(Collider& c) {
    if (find(c)) return;
    auto rec = std::make_unique<ColliderRecord>();
    // The Bullet shape and object are left to the next sync, when the transform, layer and body
    // are read together.
    rec->collider = &c;
    colliders_.push_back(std::move(rec));
    membershipChanged_ = true;
}

void PhysicsWorld::detach(Collider& c) {
    auto it = findIn(colliders_, &c, &ColliderRecord::collider);
    if (it == colliders_.end()) return;
    // Must come before the erase, which would otherwise free a shape that the world or a compound
    // still points to.
    unbuildCollider(**it);
    colliders_.erase(it);
    membershipChanged_ = true;
}

// detach alone does not touch the tracker, which was handed references to colliders, so one about
// to be freed must be forgotten there too.
void PhysicsWorld::destroyed(Collider& c) {
    detach(c);
    triggers_.forget(c);
}

void PhysicsWorld::attach(Rigidbody& rb) {
    if (find(rb)) return;
    auto rec = std::make_unique<BodyRecord>();
    rec->rb = &rb;
    bodies_.push_back(std::move(rec));
    // Colliders that were static or rode on another body may belong to this one now; the new epoch
    // makes syncCollider look each one's body up again.
    ++structureEpoch_;
    membershipChanged_ = true;
}

void PhysicsWorld::detach(Rigidbody& rb) {
    auto it = findIn(bodies_, &rb, &BodyRecord::rb);
    if (it == bodies_.end()) return;
    BodyRecord& b = **it;
    // Its colliders are rebuilt at the next sync, as static ones or with another body.
    std::vector<ColliderRecord*> riders = b.colliders;
    // Walks the copy because unbuildCollider erases the record from b.colliders on each call.
    for (ColliderRecord* r : riders) unbuildCollider(*r);
    removeBody(b);
    bodies_.erase(it);
    ++structureEpoch_;
    membershipChanged_ = true;
}

// ---- Bullet objects ----

void PhysicsWorld::addObject(btCollisionObject& object, int group, int mask) {
    world_->addCollisionObject(&object, group, mask);
}

void PhysicsWorld::removeObject(btCollisionObject& object) {
    if (inWorld(object)) world_->removeCollisionObject(&object);
}

void PhysicsWorld::addBody(BodyRecord& b) {
    if (!inWorld(*b.body)) world_->addRigidBody(b.body.get(), b.group, b.mask);
}

void PhysicsWorld::removeBody(BodyRecord& b) {
    // A body that was attached but not yet synced has no Bullet body, hence the null check.
    if (b.body && inWorld(*b.body)) world_->removeRigidBody(b.body.get());
}

// Gives the collider's pose in the body's space, including its scaled centre, so r.spec must be
// set first. With an unrotated body at (10, 0, 0), an unrotated child at (10, 2, 0) and a centre
// of (0, 1, 0), the local origin is (0, 3, 0). A collider on the body's own transform skips the
// inverse and so gains no rounding error.
btTransform PhysicsWorld::localPose(const ColliderRecord& r, const BodyRecord& b) const {
    const Transform& own = r.collider->transform();
    const Transform& bodyT = b.rb->transform();
    btTransform rel = &own == &bodyT ? btTransform::getIdentity() : poseOf(bodyT).inverse() * poseOf(own);
    return rel * offset(r.spec.center);
}

// Creates the body outside the world with an empty compound. The dirty mark makes rebuildCompound
// fill it, set the real mass and add it at the end of the same sync.
void PhysicsWorld::buildBody(BodyRecord& b) {
    b.compound = std::make_unique<btCompoundShape>(false);
    btTransform pose = poseOf(b.rb->transform());
    b.motion = std::make_unique<btDefaultMotionState>(pose);
    // The mass of 1 is a placeholder that rebuildCompound overwrites.
    b.body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(1.0f, b.motion.get(), b.compound.get(), btVector3(0, 0, 0)));
    b.body->setUserPointer(&b);
    b.body->setUserIndex(static_cast<int>(ObjectKind::Body));
    // Adding a body normally gives it the world's gravity, which is zero here and would wipe out
    // the body's own.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->setLinearVelocity(toBt(b.rb->velocity_));
    b.body->setAngularVelocity(toBt(b.rb->angularVelocity_));
    // Records the pose just used, so that syncBody does not take it for a teleport.
    b.seenChange = b.rb->transform().changeCount();
    b.built = true;
    b.compoundDirty = true;
}

void PhysicsWorld::applyBodySettings(BodyRecord& b) {
    const Rigidbody& rb = *b.rb;
    // Bullet treats mass 0 as immovable, so a zero or negative mass becomes 0.0001 and the body
    // stays dynamic. The clamped value is what gets stored, so such a mass does not look changed
    // on every sync.
    float mass = std::max(rb.mass, 1e-4f);
    btVector3 gravity = rb.useGravity ? toBt(Physics::gravity) : btVector3(0, 0, 0);
    int locked = lockedAxesOf(rb);
    int layer = rb.gameObject().layer;
    if (mass == b.mass && rb.isKinematic == b.kinematic && gravity == b.gravityAcceleration && locked == b.lockedAxes &&
        rb.friction == b.friction && rb.bounciness == b.bounciness && layer == b.layer)
        return;
    b.mass = mass;
    b.kinematic = rb.isKinematic;
    b.gravityAcceleration = gravity;
    b.lockedAxes = locked;
    b.friction = rb.friction;
    b.bounciness = rb.bounciness;
    b.layer = layer;
    // Mass, kinematic state and filters only take hold when the body re-enters the world.
    b.compoundDirty = true;
}

// Refills the compound from the body's solid riders, then reapplies mass, filters and factors.
// This is where a body that unbuildCollider took out comes back into the world.
void PhysicsWorld::rebuildCompound(BodyRecord& b) {
    if (!b.compoundDirty) return;
    // Bullet reads the group and mask when a body is added, so it has to leave before they change.
    removeBody(b);
    btCompoundShape& compound = *b.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // Groups are joined with OR and masks with AND: solid riders on layers 3 and 5 give group 8 |
    // 32 = 40, and the body meets just the layers that both of them accept.
    int group = 0;
    int mask = -1;
    for (ColliderRecord* r : b.colliders) {
        if (r->trigger) continue;
        compound.addChildShape(r->local, r->shape.get());
        group |= layerBit(r->layer);
        mask &= Physics::GetLayerCollisionMask(r->layer);
    }
    // layerBit is never zero, so a zero group means there is no solid rider, and the body's own
    // layer decides.
    if (group == 0) {
        group = layerBit(b.layer);
        mask = Physics::GetLayerCollisionMask(b.layer);
    }
    // Removing children by index leaves the old bounds and adding only widens them, so they are
    // computed afresh.
    compound.recalculateLocalAabb();
    b.group = group;
    b.mask = mask;

    btRigidBody& body = *b.body;
    if (b.kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        // Without children the inertia stays zero, which Bullet takes as no response to torque:
        // the body can fall but collects no spin.
        if (compound.getNumChildShapes() > 0) compound.calculateLocalInertia(b.mass, inertia);
        body.setMassProps(b.mass, inertia);
    }
    body.updateInertiaTensor();
    // Bullet keeps gravity as a force, acceleration times mass, so this follows setMassProps.
    body.setGravity(b.gravityAcceleration);
    body.setLinearFactor(freeAxes(b.lockedAxes, RigidbodyConstraints::FreezePositionX,
                                  RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
    body.setAngularFactor(freeAxes(b.lockedAxes, RigidbodyConstraints::FreezeRotationX,
                                   RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
    body.setFriction(b.friction);
    body.setRestitution(b.bounciness);
    // The world refreshes the bounding boxes of active objects only, so bodies are never allowed
    // to fall asleep.
    body.forceActivationState(DISABLE_DEACTIVATION);
    addBody(b);
    b.compoundDirty = false;
}

// Takes a snapshot of the collider's fields, which later syncs compare against, and builds one of
// three things: a child shape for a solid rider, a ghost object for a trigger, or a static object
// for a solid collider without a body. The record must be unbuilt, and a given body must already
// have been through buildBody.
void PhysicsWorld::buildCollider(ColliderRecord& r, BodyRecord* body) {
    Collider& c = *r.collider;
    r.scale = c.transform().lossyScale();
    r.spec = c.shapeSpecAt(r.scale);
    r.center = c.center;
    r.fields = c.shapeFields();
    r.trigger = c.isTrigger;
    r.layer = c.gameObject().layer;
    r.body = body;
    r.shape = makeShape(r.spec, &r);
    r.seenChange = c.transform().changeCount();
    r.seenEpoch = structureEpoch_;
    r.built = true;
    if (body) {
        body->colliders.push_back(&r);
        r.local = localPose(r, *body);
        // A solid rider gets no object of its own: r.object stays null, and the shape joins the
        // compound in rebuildCompound.
        if (!r.trigger) {
            body->compoundDirty = true;
            return;
        }
    }
    std::unique_ptr<btCollisionObject> object;
    if (r.trigger) {
        object = std::make_unique<btGhostObject>();
        // PairFilter recognises a trigger by the no-response flag, which lets it pair with a
        // kinematic body even though nothing dynamic is involved.
        object->setCollisionFlags(
            btCollisionObject::CF_NO_CONTACT_RESPONSE |
            (body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
    } else {
        object = std::make_unique<btCollisionObject>();
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Bullet multiplies the frictions of the two sides, so 1 leaves the body's value in force:
        // 0.6 against a static collider stays 0.6.
        object->setFriction(1.0f);
    }
    object->setCollisionShape(r.shape.get());
    // The index tells movingBodyOf which record type the pointer has, so both are set together,
    // and before the object enters the world and PairFilter reads them.
    object->setUserPointer(&r);
    object->setUserIndex(static_cast<int>(ObjectKind::Collider));
    if (body) {
        // Rides on the body: kept active so the world refreshes its box after every step.
        object->forceActivationState(DISABLE_DEACTIVATION);
        object->setWorldTransform(body->body->getWorldTransform() * r.local);
    } else {
        // An inactive object is skipped by the world's box refresh, so placeCollider updates the
        // box itself whenever the collider moves.
        object->forceActivationState(ISLAND_SLEEPING);
        object->setWorldTransform(poseOf(c.transform()) * offset(r.spec.center));
    }
    r.object = std::move(object);
    addObject(*r.object, layerBit(r.layer), Physics::GetLayerCollisionMask(r.layer));
}

// Undoes buildCollider but keeps the record, so it can be built again. Calling it on an unbuilt
// record does nothing.
void PhysicsWorld::unbuildCollider(ColliderRecord& r) {
    if (!r.built) return;
    if (BodyRecord* b = r.body) {
        std::erase(b->colliders, &r);
        if (!r.trigger && b->compound) {
            // The compound must let go of the shape before it is freed.
            removeBody(*b);
            b->compound->removeChildShape(r.shape.get());
            // The body stays out of the world until the next sync rebuilds its compound. Both
            // detach methods set membershipChanged_, so a query in between syncs first.
            b->compoundDirty = true;
        }
    }
    // The object points at the shape, so it is removed and freed before the shape is.
    if (r.object) removeObject(*r.object);
    r.object.reset();
    r.shape.reset();
    r.body = nullptr;
    r.built = false;
}

// Moves a built collider whose shape is unchanged, avoiding a rebuild. syncCollider calls it after
// comparing the spec, so r.spec.center is current.
void PhysicsWorld::placeCollider(ColliderRecord& r) {
    if (BodyRecord* b = r.body) {
        btTransform local = localPose(r, *b);
        // When a rider's whole body moved, the relative pose is the same but for rounding, and the
        // tolerance keeps that from disturbing the compound.
        if (!posesDiffer(local, r.local)) return;
        r.local = local;
        if (r.trigger) {
            r.object->setWorldTransform(b->body->getWorldTransform() * r.local);
            if (inWorld(*r.object)) world_->updateSingleAabb(r.object.get());
            return;
        }
        btCompoundShape& compound = *b->compound;
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            if (compound.getChildShape(i) != r.shape.get()) continue;
            // The last argument makes the compound recompute its bounds, which the box update
            // below depends on.
            compound.updateChildTransform(i, r.local, true);
            if (inWorld(*b->body)) world_->updateSingleAabb(b->body.get());
        }
        return;
    }
    r.object->setWorldTransform(poseOf(r.collider->transform()) * offset(r.spec.center));
    if (inWorld(*r.object)) world_->updateSingleAabb(r.object.get());
}

void PhysicsWorld::placeBody(BodyRecord& b, const btTransform& pose, bool keepVelocity) {
    btRigidBody& body = *b.body;
    // Bullet derives a kinematic body's velocity from the gap between its interpolation transform
    // and its motion state, so all three poses are set alike; otherwise a teleport would count as
    // a fast sweep.
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    b.motion->setWorldTransform(pose);
    if (!keepVelocity) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
        body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    }
    if (inWorld(body)) world_->updateSingleAabb(&body);
    // Bullet does not move the ghosts along with the body, so they are brought along here.
    followBody(b);
}

void PhysicsWorld::followBody(BodyRecord& b) {
    const btTransform& pose = b.body->getWorldTransform();
    for (ColliderRecord* r : b.colliders) {
        // Solid riders are part of the compound and have already moved with it.
        if (!r->trigger || !r->object) continue;
        r->object->setWorldTransform(pose * r->local);
        if (inWorld(*r->object)) world_->updateSingleAabb(r->object.get());
    }
}

// ---- sync ----

void PhysicsWorld::refreshFilters() {
    // Gravity is not handled here: applyBodySettings compares it per body.
    if (Physics::matrixVersion() == matrixVersion_) return;
    matrixVersion_ = Physics::matrixVersion();
    for (auto& r : colliders_) {
        if (!r->object || !inWorld(*r->object)) continue;
        // Bullet reads group and mask only on insertion, so a changed matrix means taking each
        // object out and adding it again. The bodies get the same through the dirty mark below.
        removeObject(*r->object);
        addObject(*r->object, layerBit(r->layer), Physics::GetLayerCollisionMask(r->layer));
    }
    for (auto& b : bodies_) b->compoundDirty = true;
}

// Building comes first because the settings and the pose need an existing body. The settings come
// before the pose so that b.kinematic is current when it decides whether velocity is kept.
void PhysicsWorld::syncBody(BodyRecord& b) {
    if (!b.built) buildBody(b);
    applyBodySettings(b);
    unsigned long long change = b.rb->transform().changeCount();
    if (change != b.seenChange) {
        // Moved by code: a teleport. A dynamic body keeps its velocity; a kinematic one does
        // not sweep (that is what MovePosition is for).
        b.seenChange = change;
        placeBody(b, poseOf(b.rb->transform()), !b.kinematic);
    }
}

void PhysicsWorld::syncCollider(ColliderRecord& r) {
    Collider& c = *r.collider;
    unsigned long long change = c.transform().changeCount();
    bool moved = change != r.seenChange;
    BodyRecord* body = r.body;
    // Looking up the body is needed only when it may have changed: for an unbuilt or moved
    // collider, or after bodies came or went.
    if (!r.built || moved || r.seenEpoch != structureEpoch_) {
        Rigidbody* rb = c.attachedRigidbody();
        // A rigidbody without a record, such as a detached one, leaves the collider static.
        body = rb ? find(*rb) : nullptr;
        r.seenEpoch = structureEpoch_;
    }
    const Vector3 scale = c.transform().lossyScale();
    ShapeSpec spec = c.shapeSpecAt(scale);
    // These changes alter the shape, the owner or the kind of Bullet object, so the collider is
    // built anew; that also reads its pose and layer, hence the return.
    if (!r.built || body != r.body || spec != r.spec || c.isTrigger != r.trigger) {
        unbuildCollider(r);
        buildCollider(r, body);
        return;
    }
    r.scale = scale;
    // Fields that changed without changing the shape (a sign, say) are taken as they are now.
    r.center = c.center;
    r.fields = c.shapeFields();
    int layer = c.gameObject().layer;
    // A collider with its own object is added again under the new layer; a solid rider has none,
    // so its body recomputes the joined group and mask.
    if (layer != r.layer) {
        r.layer = layer;
        if (r.object) {
            removeObject(*r.object);
            addObject(*r.object, layerBit(r.layer), Physics::GetLayerCollisionMask(r.layer));
        } else if (r.body) {
            r.body->compoundDirty = true;
        }
    }
    if (moved) {
        r.seenChange = change;
        placeCollider(r);
    }
}

void PhysicsWorld::sync() {
    // Bodies are always looked at (their settings are fields too, which queries do not check).
    // Colliders only when something a collider depends on may have changed.
    const bool collidersUnchanged = unchangedSinceSync();
    refreshFilters();
    // Bodies go before colliders, because a riding trigger is placed from its body's Bullet pose.
    // Compounds go last, once each rider's shape, layer and local pose are settled.
    for (auto& b : bodies_) syncBody(*b);
    if (!collidersUnchanged)
        for (auto& r : colliders_) syncCollider(*r);
    for (auto& b : bodies_) rebuildCompound(*b);
    syncedTransformChanges_ = Transform::changesEverywhere();
    membershipChanged_ = false;
}

// Shape fields have no setters, so they are compared as written (unscaled): with no transform
// change since the sync, equal fields give the shape that sync built.
bool PhysicsWorld::unchangedSinceSync() const {
    // One global counter stands in for comparing each transform, so an idle scene costs just the
    // walk over the field snapshots below.
    if (membershipChanged_ || Physics::matrixVersion() != matrixVersion_ ||
        Transform::changesEverywhere() != syncedTransformChanges_)
        return false;
    for (const auto& r : colliders_) {
        const Collider& c = *r->collider;
        if (!r->built || c.isTrigger != r->trigger || c.gameObject().layer != r->layer ||
            !sameBits(c.center, r->center) || !(c.shapeFields() == r->fields))
            return false;
    }
    return true;
}

void PhysicsWorld::syncForQuery() {
    if (!unchangedSinceSync()) sync();
}

// ---- step ----

void PhysicsWorld::pushMotion(BodyRecord& b) {
    // Hands Bullet what code asked of the Rigidbody since the last step and clears each request,
    // so that it takes effect once.
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.moveTargetSet = false;
    if (rb.movePositionPending_ || rb.moveRotationPending_) {
        // Starting from the current pose lets a move of position alone keep the rotation, and the
        // reverse.
        btTransform target = body.getWorldTransform();
        if (rb.movePositionPending_) target.setOrigin(toBt(rb.movePosition_));
        if (rb.moveRotationPending_) target.setRotation(toBt(rb.moveRotation_.normalized()));
        rb.movePositionPending_ = rb.moveRotationPending_ = false;
        b.moveTargetSet = true;
        // With a 0.02 s step, a target 0.1 m away gives the kinematic body a velocity of 5 m/s.
        if (b.kinematic) {
            // Bullet derives the kinematic body's velocity from this target, so it pushes.
            b.motion->setWorldTransform(target);
        } else {
            placeBody(b, target, true);
        }
    }
    // Velocity and acceleration requests are dropped, so they do not pile up and burst out when
    // the body turns dynamic.
    if (b.kinematic) {
        rb.velocityDirty_ = false;
        rb.pendingAcceleration_ = Vector3::zero();
        return;
    }
    if (rb.velocityDirty_) {
        // Setting a velocity bypasses Bullet's axis factors, so they are applied by hand: (3, 4,
        // 5) with y locked becomes (3, 0, 5).
        body.setLinearVelocity(toBt(rb.velocity_) * body.getLinearFactor());
        body.setAngularVelocity(toBt(rb.angularVelocity_) * body.getAngularFactor());
        rb.velocityDirty_ = false;
    }
    if (rb.pendingAcceleration_.sqrMagnitude() > 0.0f) {
        // Multiplying by the mass makes the force yield the requested acceleration: 3 m/s² on mass
        // 2 needs a force of 6.
        body.applyCentralForce(toBt(rb.pendingAcceleration_) * b.mass);
        rb.pendingAcceleration_ = Vector3::zero();
    }
}

void PhysicsWorld::writeBack(BodyRecord& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    rb.velocity_ = fromBt(body.getLinearVelocity());
    rb.angularVelocity_ = fromBt(body.getAngularVelocity());
    // A kinematic body without a move target already stands where its Transform put it, so writing
    // the pose back would add nothing but rounding.
    if (b.kinematic && !b.moveTargetSet) return;
    const btTransform& pose = body.getWorldTransform();
    Transform& t = rb.transform();
    t.SetPosition(fromBt(pose.getOrigin()));
    // A body that cannot turn keeps the rotation code gave it, without float round trips.
    if (!rb.rotationLocked() || b.moveTargetSet) t.SetRotation(fromBt(pose.getRotation()));
}

void PhysicsWorld::collectTriggers() {
    std::vector<ColliderRecord*> touching;
    for (auto& rec : colliders_) {
        ColliderRecord& r = *rec;
        if (!r.trigger || !r.object || !inWorld(*r.object)) continue;
        auto& ghost = static_cast<btGhostObject&>(*r.object);
        for (int i = 0; i < ghost.getNumOverlappingObjects(); ++i) {
            // The ghost's list is by bounding box only; the pair test confirms a real overlap.
            touching.clear();
            OverlapCollector confirm(ghost, QueryFilter{}, &touching);
            world_->contactPairTest(&ghost, ghost.getOverlappingObject(i), confirm);
            for (ColliderRecord* other : touching) {
                // Skips the trigger itself, pairs in which neither side has a body, and riders of
                // the same body.
                if (other == &r || (!r.body && !other->body) || r.body == other->body) continue;
                // A body's group joins the layers of its solid riders, so the broadphase filter
                // cannot judge a single one; each rider's own layer is checked here.
                if ((Physics::GetLayerCollisionMask(r.layer) & layerBit(other->layer)) == 0) continue;
                // Two overlapping triggers can arrive here twice in a step, once from each ghost,
                // with the arguments swapped.
                triggers_.overlap(*r.collider, *other->collider);
            }
        }
    }
}

void PhysicsWorld::step(float dt) {
    sync();
    for (auto& b : bodies_) pushMotion(*b);
    // Zero substeps makes Bullet advance by exactly dt, with no time carried over and no
    // interpolated poses.
    world_->stepSimulation(dt, 0);
    for (auto& b : bodies_) writeBack(*b);
    // What the step itself moved is no teleport.
    for (auto& b : bodies_) b->seenChange = b->rb->transform().changeCount();
    // Riders moved along with their bodies in writeBack, so their counters are taken over as well,
    // after all bodies are written.
    for (auto& r : colliders_) r->seenChange = r->collider->transform().changeCount();
    syncedTransformChanges_ = Transform::changesEverywhere();
    // The ghosts follow and the boxes are refreshed before collectTriggers, so its candidates come
    // from the poses after the step.
    for (auto& b : bodies_) followBody(*b);
    world_->updateAabbs();
    collectTriggers();
    // Callbacks run last: they may change anything, which the next sync takes over.
    triggers_.finishStep();
}

// ---- queries ----

bool PhysicsWorld::overlaps(const btCollisionShape& shape, const btTransform& pose, QueryFilter filter) {
    syncForQuery();
    // queryObject_ still holds this pointer after the call, so every query must set its own shape
    // before testing.
    queryObject_.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    queryObject_.setWorldTransform(pose);
    // With no list the collector stops taking candidates after the first accepted collider.
    OverlapCollector collector(queryObject_, filter, nullptr);
    world_->contactTest(&queryObject_, collector);
    return collector.found();
}

std::vector<Collider*> PhysicsWorld::overlapping(const btCollisionShape& shape, const btTransform& pose,
                                                 QueryFilter filter) {
    syncForQuery();
    queryObject_.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    queryObject_.setWorldTransform(pose);
    foundScratch_.clear();
    OverlapCollector collector(queryObject_, filter, &foundScratch_);
    world_->contactTest(&queryObject_, collector);
    std::vector<Collider*> out;  // no allocation when nothing was found
    out.reserve(foundScratch_.size());
    for (ColliderRecord* r : foundScratch_) out.push_back(r->collider);
    return out;
}

// Turns the ray fraction into world values: from (0, 0, 0) to (0, 0, 10), fraction 0.25 gives the
// point (0, 0, 2.5) and distance 2.5. The rigidbody is null for a static collider.
RaycastHit PhysicsWorld::hitOf(const RayCollector::Hit& h, Vector3 from, Vector3 to) {
    RaycastHit hit;
    hit.point = Vector3::LerpUnclamped(from, to, h.fraction);
    hit.normal = fromBt(h.normal).normalized();
    hit.distance = h.fraction * (to - from).magnitude();
    hit.collider = h.record->collider;
    hit.transform = &hit.collider->transform();
    hit.rigidbody = h.record->body ? h.record->body->rb : nullptr;
    return hit;
}

bool PhysicsWorld::raycast(Vector3 from, Vector3 to, QueryFilter filter, RaycastHit& hit) {
    syncForQuery();
    RayCollector collector(filter, nullptr);
    world_->rayTest(toBt(from), toBt(to), collector);
    // On a miss the caller's hit is left untouched.
    if (!collector.hasHit()) return false;
    hit = hitOf(collector.nearest(), from, to);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vector3 from, Vector3 to, QueryFilter filter) {
    syncForQuery();
    std::vector<RayCollector::Hit> hits;
    RayCollector collector(filter, &hits);
    world_->rayTest(toBt(from), toBt(to), collector);
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const auto& h : hits) out.push_back(hitOf(h, from, to));
    // Hits are gathered in the order Bullet finds them, not by distance; equally distant ones may
    // end up in either order.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

}  // namespace engine::detail
