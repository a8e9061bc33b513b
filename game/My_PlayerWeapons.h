// The weapon side of the player's fighter, on the fighter's root next to My_PlayerCombat: the
// item in reach (told by the items' "ItemInRange" / "ItemOutOfRange"), taking it, the weapon in
// hand, its swings and its breaking. The combat component reaches it through FighterWeapons;
// delayed steps and the break timer run on the combat component, so a hit or a death cancels
// them with the fighter's other pending steps.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Weapon.h"

namespace game {

class My_PlayerCombat;

class My_PlayerWeapons : public engine::Cloneable<My_PlayerWeapons, engine::MonoBehaviour> {
public:
    engine::Ref<engine::GameObject> itemInRange;
    std::shared_ptr<Weapon> currentWeapon;

    My_PlayerWeapons();

    void ItemInRange(engine::GameObject* item);
    void ItemOutOfRange(engine::GameObject* item);
    void interactWithItem();
    void pickupItem();
    void equipWeapon(std::shared_ptr<Weapon> weapon);
    void useCurrentWeapon();
    engine::Routine destroyCurrentWeapon(float delay);
    const std::shared_ptr<Weapon>& GetCurrentWeapon() const { return currentWeapon; }

private:
    My_PlayerCombat* combat() const;
};

}  // namespace game
