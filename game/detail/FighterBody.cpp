// The capsule's size and the frozen rotation are what the movement and AI code measure against.
#include "game/detail/FighterBody.h"

#include "engine/anim/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/UnitAnimator.h"
#include "game/UnitState.h"
#include "kit/HealthSystem.h"

namespace game::detail {

FighterBody FighterBody::Build(const std::string& name, const std::string& tag) {
    FighterBody f;
    f.root = engine::GameObject::Create(name);
    f.root->tag = tag;
    // The tag doubles as a layer name, so a layer of the same name has to exist.
    f.root->layer = engine::LayerMask::NameToLayer(tag);

    f.rigidbody = f.root->AddComponent<engine::Rigidbody>();
    // Keeps collisions from tipping the capsule over.
    f.rigidbody->freezeRotation = true;
    f.capsule = f.root->AddComponent<engine::CapsuleCollider>();
    f.capsule->radius = 0.3f;
    f.capsule->height = 1.8f;
    // Half the height, so the capsule spans 0 to 1.8 above the root's origin.
    f.capsule->center = {0.0f, 0.9f, 0.0f};
    f.root->AddComponent<UnitState>();
    f.root->AddComponent<kit::HealthSystem>();
    return f;
}

// Needs the root from Build. The model must be its direct child, because UnitAnimator looks for
// the fighter's tag, role and Rigidbody on its immediate parent.
void FighterBody::AddModel(std::shared_ptr<const engine::AnimatorController> controller) {
    model = engine::GameObject::Create("Model", root);
    model->layer = root->layer;
    auto* animator = model->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = std::move(controller);
    unitAnimator = model->AddComponent<UnitAnimator>();
    // Set explicitly, so the link does not depend on the lookup in UnitAnimator::Awake, which only
    // fills an unset animator.
    unitAnimator->animator = animator;
}

}  // namespace game::detail
