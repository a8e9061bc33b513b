// The component set and settings every opponent shares; see EnemyAIFighter.h.
#include "game/EnemyAIFighter.h"

#include "engine/anim/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/EnemyAI.h"
#include "game/UnitAnimator.h"
#include "game/UnitState.h"
#include "kit/HealthSystem.h"

namespace game {

EnemyAIFighter EnemyAIFighter::Build(const std::string& name,
                                     std::shared_ptr<const engine::AnimatorController> controller) {
    EnemyAIFighter f;
    f.root = engine::GameObject::Create(name);
    f.root->tag = "Enemy";
    f.root->layer = engine::LayerMask::NameToLayer("Enemy");

    auto* body = f.root->AddComponent<engine::Rigidbody>();
    body->freezeRotation = true;
    auto* capsule = f.root->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    capsule->center = {0.0f, 0.9f, 0.0f};
    f.root->AddComponent<UnitState>();
    f.root->AddComponent<kit::HealthSystem>();
    f.ai = f.root->AddComponent<EnemyAI>();
    f.ai->enableAI = true;
    f.ai->CollisionLayer.value = engine::LayerMask::GetMask({"Environment"});
    f.ai->rb = body;
    f.ai->capsule = capsule;

    f.model = engine::GameObject::Create("Model", f.root);
    f.model->layer = f.root->layer;
    auto* animator = f.model->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = std::move(controller);
    f.unitAnimator = f.model->AddComponent<UnitAnimator>();
    f.unitAnimator->animator = animator;
    f.ai->animator = f.unitAnimator;
    f.ai->GFX = f.model;
    return f;
}

}  // namespace game
