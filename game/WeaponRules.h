// The fight's weapon rules behind FighterWeapons: the combat component asks them about items
// and weapons, and they answer from the fighter's My_PlayerWeapons; projectiles made by
// shooting animations are aimed, armed and placed at the shooter's hand. Install once per
// process, before the first fight.
#pragma once

#include "game/FighterWeapons.h"

namespace game {

class WeaponRules : public FighterWeapons {
public:
    // Registers the one instance in FighterWeapons::instance.
    static void Install();

    bool HasItemInRange(const My_PlayerCombat& fighter) const override;
    bool HoldsWeapon(const My_PlayerCombat& fighter) const override;
    void InteractWithItem(My_PlayerCombat& fighter) override;
    void UseCurrentWeapon(My_PlayerCombat& fighter) override;
    void WeaponHitSomething(My_PlayerCombat& fighter) override;
    void SetUpProjectile(engine::GameObject& projectile, engine::GameObject& shooter, DIRECTION direction,
                         engine::Transform* weaponBone) override;
};

}  // namespace game
