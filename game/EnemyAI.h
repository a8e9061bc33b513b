// Opponent decision making: each frame it measures the player's range and, while idle or
// walking, attacks at a fixed interval in attack range or walks, keeps its distance or stands by
// tactic. It decides only while enableAI is set (the registry switches it off and on).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/EnemyActions.h"
#include "game/UNITSTATE.h"

namespace game {

// The weapon record; weapons themselves live with the arena items. An opponent holds none until
// an item equips it.
class Weapon;

class EnemyAI : public EnemyActions {
public:
    EnemyAI();

    engine::Ref<engine::Transform> weaponBone;  // where weapon models attach
    std::shared_ptr<Weapon> currentWeapon;
    bool enableAI = false;  // set by the blueprint or the registry
    std::vector<UNITSTATE> ActiveAIStates{UNITSTATE::IDLE, UNITSTATE::WALK};

    void Update() override;

    engine::Transform* WeaponBone() const override { return weaponBone.get(); }

    void AI();
    void Death();
    const std::shared_ptr<Weapon>& GetCurrentWeapon() const { return currentWeapon; }
};

}  // namespace game
