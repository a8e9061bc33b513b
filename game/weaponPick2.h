// The maker's weapon pick-up variant: it watches one fighter object (`enemy`) for reach like
// the standard pick-up, and when taken it equips its weapon on itself (the model under its own
// weaponBone, which the scene may point at any transform) rather than on the taker.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/Weapon.h"

namespace game {

class weaponPick2 : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> weaponBone;
    std::shared_ptr<Weapon> weapon;
    std::string SFX;
    engine::BlueprintRef pickupEffect = nullptr;
    float pickUpRange = 1.0f;
    engine::Ref<engine::GameObject> enemy;
    engine::Ref<engine::GameObject> playerinRange;
    std::shared_ptr<Weapon> currentWeapon;

    weaponPick2();

    void LateUpdate() override;
    void OnPickup(engine::GameObject* player);
    void GiveWeaponToPlayer(engine::GameObject* player);
    void equipWeapon(std::shared_ptr<Weapon> w);
};

}  // namespace game
