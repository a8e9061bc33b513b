// The body every fighter stands in, player or opponent: the root object (tag and layer, rotation-
// frozen Rigidbody, the 1.8 tall CapsuleCollider with its feet at the root's origin, UnitState,
// kit::HealthSystem) and the "Model" child with its Animator and UnitAnimator. The role's own
// components go on the root between Build and AddModel, so they are added in that order.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace game {
class UnitAnimator;
}  // namespace game

namespace game::detail {

struct FighterBody {
    engine::GameObject* root = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::GameObject* model = nullptr;   // set by AddModel
    UnitAnimator* unitAnimator = nullptr;  // set by AddModel

    // The root "<name>"; `tag` names both its tag and its layer.
    static FighterBody Build(const std::string& name, const std::string& tag);
    // The "Model" child on the root's layer, its animator running `controller`.
    void AddModel(std::shared_ptr<const engine::AnimatorController> controller);
};

}  // namespace game::detail
