// Shapes the physics tests build their scenes from: a box collider on a layer and the fight's
// fighter body (the 1.8 m capsule of radius 0.3 with its feet at the object's origin). The tests
// step the physics at 50 Hz, one fixed step per frame.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace physicstest {

inline constexpr float kStep = 0.02f;

inline engine::GameObject* makeBox(const std::string& name, engine::Vector3 center, engine::Vector3 size, int layer) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->layer = layer;
    go->transform().SetPosition(center);
    go->AddComponent<engine::BoxCollider>()->size = size;
    return go;
}

// The fighter's capsule and an upright rigid body on `go`, whose origin is the feet.
inline engine::Rigidbody* addFighterBody(engine::GameObject& go) {
    auto* capsule = go.AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    capsule->center = {0, 0.9f, 0};
    auto* rb = go.AddComponent<engine::Rigidbody>();
    rb->freezeRotation = true;
    return rb;
}

// A fighter on the "Player" layer standing with its feet at `feet`, upright and frictionless.
inline engine::GameObject* makeFighter(engine::Vector3 feet, bool gravity = true) {
    engine::GameObject* go = engine::GameObject::Create("Fighter");
    go->layer = engine::LayerMask::NameToLayer("Player");
    go->transform().SetPosition(feet);
    addFighterBody(*go)->useGravity = gravity;
    return go;
}

}  // namespace physicstest
