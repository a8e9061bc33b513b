// What an opponent blueprint is made of, as one builder the opponent blueprints call:
//
//   root  "<name>"  tag "Enemy", layer "Enemy"
//         Rigidbody (rotation frozen), CapsuleCollider (radius 0.3, height 1.8, centre 0.9 up:
//         feet at the root's origin), UnitState, kit::HealthSystem (MaxHp 100), EnemyAI (AI on,
//         CollisionLayer = "Environment": the floor and walls must be on it; AttackList,
//         enemyName and the other settings are the caller's)
//   child "Model"   engine::Animator running `controller`, UnitAnimator (effects are optional)
//
// An opponent facing d looks along world forward * d, so a figure that looks along its own +z
// needs its model turned by +90 degrees of yaw to face where it hits (the caller's choice).
// The controller should declare the parameters the opponent writes: float "MovementSpeed"; bool
// "isDead"; triggers "Idle", "Hit1", "Hit2", "Defend", "GroundHit", "StandUp", "Death",
// "KnockDown_Up", "KnockDown_Down", "KnockDown_End" and every attack's animTrigger. Attack clips
// raise "Check4Hit" at the moment of impact.
//
// Call it inside a blueprint builder (Instantiate's construction scope), so that the caller can
// set fields before the components wake.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace game {

class EnemyAI;
class UnitAnimator;

struct EnemyAIFighter {
    engine::GameObject* root = nullptr;
    engine::GameObject* model = nullptr;
    EnemyAI* ai = nullptr;
    UnitAnimator* unitAnimator = nullptr;

    static EnemyAIFighter Build(const std::string& name, std::shared_ptr<const engine::AnimatorController> controller);
};

}  // namespace game
