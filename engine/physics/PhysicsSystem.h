// The engine system that owns the one physics world (Bullet, kept in detail/). Add it once:
// `engine.AddSystem<engine::PhysicsSystem>()`. Each fixed step, after every FixedUpdate, it takes
// over what code changed (new, removed or toggled colliders and bodies, teleports, velocities,
// shape fields, layers), steps the world by the fixed step, writes the bodies' poses back to
// their Transforms and delivers trigger events.
//
// Trigger events: a trigger collider and any other collider that overlap (distance <= 0) form a
// pair when at least one of the two moves with a Rigidbody (kinematic included), they belong to
// different bodies, and their layers collide. Per pair, OnTriggerEnter once when the overlap
// begins, OnTriggerStay at each later step while it lasts, OnTriggerExit once when it ends,
// also when a side is disabled or deactivated (at the next step) or destroyed (when it is freed).
// Each side's object gets the call on all its components with the other collider as argument; a
// side being freed gets nothing more.
#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

class Collider;
class Rigidbody;

namespace detail {
class PhysicsWorld;
}

class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The system of the running engine, or null.
    static PhysicsSystem* current();

    void FixedStep(float dt) override;
    void ComponentDestroyed(Component& c) override;

    // Called by colliders and bodies as they are enabled or disabled.
    void Attach(Collider& c);
    void Detach(Collider& c);
    void Attach(Rigidbody& rb);
    void Detach(Rigidbody& rb);

    detail::PhysicsWorld& world() { return *world_; }

private:
    std::unique_ptr<detail::PhysicsWorld> world_;
    // The running engine's system, kept so that a query does not search the engine's systems.
    static inline PhysicsSystem* current_ = nullptr;
};

}  // namespace engine
