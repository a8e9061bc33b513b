// Opponents that shoot and throw: the armoury says which roster fighter carries a gun (its
// "FireGun" attack) or throwing knives ("ThrowWeapon"), puts the weapon model in its hand through
// a weaponPick2 holder, and registers the projectiles the shooting clips launch ("Bullet",
// "Knife") and the fight scene's sound objects "BulletFire", "knifeThrow" and "BulletHit".
#pragma once

#include "content/FighterDefinition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {
class EnemyAI;
}  // namespace game

namespace content {

// Registers the projectile and weapon model blueprints once.
void RegisterOpponentArms();
// Inside an opponent blueprint builder: arms `ai` when the armoury lists the fighter.
void ArmOpponent(const FighterDefinition& fighter, game::EnemyAI& ai, engine::Transform* hand);
// The named sound objects of the fight scene.
void BuildWeaponSounds();

}  // namespace content
