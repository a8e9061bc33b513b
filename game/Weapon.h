// The weapon record: one per weapon, shared by reference between the pick-up that holds it and
// the fighter who takes it. It wears out by swings or by hits and leaves broken remains.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/DamageObject.h"

namespace game {

enum class DEGENERATETYPE { DEGENERATEONUSE = 0, DEGENERATEONHIT = 1 };

class Weapon {
public:
    std::string weaponName;
    // The model shown in the hand; once equipped, `handModel` is the copy in the hand.
    engine::BlueprintRef handModelPrefab = nullptr;
    engine::Ref<engine::GameObject> handModel;
    engine::BlueprintRef brokenRemains = nullptr;
    int usesLeft = 1;
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    std::shared_ptr<DamageObject> attack = std::make_shared<DamageObject>();
    std::string useSound;    // played at each swing; empty: none
    std::string breakSound;  // replaces the attack's hit sound for the last hit

    // One use: usesLeft - 1, kept within 0..1000.
    void useWeapon();
    // The swing touched a target: an on-hit weapon wears, and its last hit sounds like breaking.
    void onHitSomething();
    // Leaves the broken remains where the hand model is (nothing without remains or model).
    void BreakWeapon();
};

}  // namespace game
