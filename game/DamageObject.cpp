// Run-time attacks announce their damage in the log.
#include "game/DamageObject.h"

#include "engine/core/Debug.h"

namespace game {

DamageObject::DamageObject(int damage_, engine::GameObject* inflictor_) : damage(damage_), inflictor(inflictor_) {
    engine::Debug::Log("Damage" + std::to_string(damage));
}

}  // namespace game
