// What a player fighter blueprint is made of, as one builder the fighter blueprints call:
//
//   root  "<name>"  tag "Player", layer "Player"
//         Rigidbody (rotation frozen, friction 0), CapsuleCollider (radius 0.3, height 1.8,
//         centre 0.9 up: feet at the root's origin), UnitState, kit::HealthSystem (MaxHp 100),
//         My_PlayerMovement (CollisionLayer = "Environment": the floor and walls must be on it),
//         My_PlayerCombat (chains and ground/jump attacks are the caller's: PunchCombo, KickCombo,
//         JumpKickData, GroundPunchData, GroundKickData; weaponBone: a hand transform, optional)
//   child "Model"   engine::Animator running `controller`, UnitAnimator (effects are optional)
//
// The controller should declare the parameters the fighter writes: bools "isGrounded" (default
// true, so that attacks typed before the first physics step, e.g. during the opening freeze, count
// as grounded), "Falling", "JumpInProgress", "JumpKickActive", "Defend", "Death"; float
// "MovementSpeed"; triggers "JumpUp", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down",
// "KnockDown_End", "StandUp" and every move's animTrigger. Attack clips raise "Check4Hit" at the
// moment of impact (and may raise "Ready" at their end).
//
// Call it inside a blueprint builder (Instantiate's construction scope), so that the caller can
// set fields before the components wake.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace game {

class My_PlayerMovement;
class My_PlayerCombat;
class UnitAnimator;

struct PlayerFighter {
    engine::GameObject* root = nullptr;
    engine::GameObject* model = nullptr;
    My_PlayerMovement* movement = nullptr;
    My_PlayerCombat* combat = nullptr;
    UnitAnimator* unitAnimator = nullptr;

    static PlayerFighter Build(const std::string& name, std::shared_ptr<const engine::AnimatorController> controller);
};

}  // namespace game
