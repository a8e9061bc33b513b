// Marks where projectiles start: under a fighter's weapon bone (a muzzle, a throwing hand).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ProjectileSpawnPos : public engine::Cloneable<ProjectileSpawnPos, engine::MonoBehaviour> {};

}  // namespace game
