// The standard weapon pick-up of the arena: tells the nearest fighter tagged "Player" when it is
// in reach ("ItemInRange") and when it leaves it ("ItemOutOfRange"); taken ("OnPickup"), it
// makes its effect and sound, hands its weapon to the fighter and goes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/Weapon.h"

namespace game {

class WeaponPickup : public engine::MonoBehaviour {
public:
    std::shared_ptr<Weapon> weapon;
    engine::BlueprintRef pickupEffect = nullptr;
    std::string pickupSFX;
    float pickUpRange = 1.0f;
    engine::Ref<engine::GameObject> playerinRange;

    WeaponPickup();

    void LateUpdate() override;
    void OnPickup(engine::GameObject* player);
};

}  // namespace game
