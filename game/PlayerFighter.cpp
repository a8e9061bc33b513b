// The component set and settings every player fighter shares; see PlayerFighter.h.
#include "game/PlayerFighter.h"

#include "engine/anim/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/My_PlayerCombat.h"
#include "game/My_PlayerMovement.h"
#include "game/UnitAnimator.h"
#include "game/UnitState.h"
#include "kit/HealthSystem.h"

namespace game {

PlayerFighter PlayerFighter::Build(const std::string& name,
                                   std::shared_ptr<const engine::AnimatorController> controller) {
    PlayerFighter f;
    f.root = engine::GameObject::Create(name);
    f.root->tag = "Player";
    f.root->layer = engine::LayerMask::NameToLayer("Player");

    auto* body = f.root->AddComponent<engine::Rigidbody>();
    body->freezeRotation = true;
    auto* capsule = f.root->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    capsule->center = {0.0f, 0.9f, 0.0f};
    f.root->AddComponent<UnitState>();
    f.root->AddComponent<kit::HealthSystem>();
    f.movement = f.root->AddComponent<My_PlayerMovement>();
    f.movement->CollisionLayer.value = engine::LayerMask::GetMask({"Environment"});
    f.combat = f.root->AddComponent<My_PlayerCombat>();

    f.model = engine::GameObject::Create("Model", f.root);
    f.model->layer = f.root->layer;
    auto* animator = f.model->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = std::move(controller);
    f.unitAnimator = f.model->AddComponent<UnitAnimator>();
    f.unitAnimator->animator = animator;
    return f;
}

}  // namespace game
