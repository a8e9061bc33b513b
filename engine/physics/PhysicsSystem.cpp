/*
 * Forwards enabling, disabling, destruction and fixed steps to the physics world it owns. The
 * first system built while an engine exists becomes the current one, through which colliders,
 * bodies and queries reach that world.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<detail::PhysicsWorld>()) {
    if (!Engine::exists()) return;
    if (!current_) current_ = this;
    // Colliders and bodies enabled before the system was added join now.
    for (Component* c : Engine::current().components()) {
        // A component not yet notified of being enabled is skipped, since its own OnEnable will
        // attach it later.
        if (!c || c->destroyPending_ || !c->enabledNotified_) continue;
        if (auto* rb = dynamic_cast<Rigidbody*>(c)) world_->attach(*rb);
        if (auto* col = dynamic_cast<Collider*>(c)) world_->attach(*col);
    }
}

PhysicsSystem::~PhysicsSystem() {
    // Destroying a second system must not unregister the current one.
    if (current_ == this) current_ = nullptr;
}

// The engine check comes first, so a leftover pointer is not handed out once the engine is gone.
PhysicsSystem* PhysicsSystem::current() { return Engine::exists() ? current_ : nullptr; }

void PhysicsSystem::FixedStep(float dt) { world_->step(dt); }

void PhysicsSystem::ComponentDestroyed(Component& c) {
    if (auto* col = dynamic_cast<Collider*>(&c)) world_->destroyed(*col);
    if (auto* rb = dynamic_cast<Rigidbody*>(&c)) world_->detach(*rb);
}

void PhysicsSystem::Attach(Collider& c) { world_->attach(c); }
void PhysicsSystem::Detach(Collider& c) { world_->detach(c); }
void PhysicsSystem::Attach(Rigidbody& rb) { world_->attach(rb); }
void PhysicsSystem::Detach(Rigidbody& rb) { world_->detach(rb); }

}  // namespace engine
