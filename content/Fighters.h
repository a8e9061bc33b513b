// The two line-ups (super-heroes and robots, four fighters each) and the builder of a fighter's
// model: the figure's rig and an animator under the fighter's root object.
//
// Attaching a fighter (in a blueprint): make the root object (tag, layer, rigid body, capsule,
// health, movement/combat or AI components), call BuildFighterModel(definition, *root, role),
// put the unit animator on `model.object`, point the combat or AI component's weaponBone at
// `model.weaponBone`, and copy the moves with SharedMoves / SharedMove. A recipe that already
// made "Model" (game::PlayerFighter, game::EnemyAIFighter) takes DressFighterModel instead.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/FighterDefinition.h"
#include "content/FighterRole.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

// Every fighter, heroes first, each line-up in its display order. Built once.
const std::vector<FighterDefinition>& Fighters();
std::vector<const FighterDefinition*> FightersOf(LineUp lineUp);
// By id; null when there is none.
const FighterDefinition* FindFighter(const std::string& id);

struct FighterModel {
    engine::GameObject* object = nullptr;  // "Model", the root's direct child
    engine::Rig* rig = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* weaponBone = nullptr;  // the right hand
};

// The model's yaw under the fighter's root. The fight turns a player fighter facing d to look
// along world forward * -d and an opponent to look along world forward * d, and both attack along
// world right * d. The figure shows its front along its own +z, so it must face world right * d:
//   player (root looks along -d * forward):  local +z -> world right * d takes a yaw of -90;
//   opponent (root looks along d * forward): the same takes a yaw of +90.
// Either way the figure is seen side on by the fight camera, fists towards the foe.
float ModelYaw(FighterRole role);

// Builds "Model" under `root` (at the root's origin, turned by ModelYaw): the rig of the
// figure and an animator running the role's controller. A figure that does not validate leaves
// the model without a rig (the reason is logged) and the result's rig null.
FighterModel BuildFighterModel(const FighterDefinition& fighter, engine::GameObject& root, FighterRole role);
// The same figure on a model object someone else made (a fighter recipe's "Model"): turned by
// ModelYaw, with the rig of the figure; the result's animator is the one the object already has.
FighterModel DressFighterModel(const FighterDefinition& fighter, engine::GameObject& model, FighterRole role);

// Copies for one fighter instance: the fight shares moves by pointer and writes their inflictor.
std::shared_ptr<game::DamageObject> SharedMove(const game::DamageObject& move);
std::vector<std::shared_ptr<game::DamageObject>> SharedMoves(const std::vector<game::DamageObject>& moves);

}  // namespace content
