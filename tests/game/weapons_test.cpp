// Weapons in a fighter's hand: taking one from a pick-up, wearing out by swings and by hits, the
// broken remains, and projectiles that hit only the other side. The fighter is built like the
// game's (PlayerFighter) with a small controller whose weapon swing raises "Check4Hit".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FightFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/My_PlayerWeapons.h"
#include "game/Projectile.h"
#include "game/Weapon.h"
#include "game/WeaponPickup.h"
#include "game/WeaponRules.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using fightfixture::DummyTarget;

// Follows a weapon from pick-up through its swings to its break, and checks which targets a
// projectile may hit. The fixture builds a fighter on the controller below and gives it a weapon
// hand; tests then tap the punch button and advance time, so input, animation event and wear run
// together as in play. A weapon reaches the hand either through a pick-up in the scene or directly
// through equipWeapon. Tests keep the shared weapon pointer and read its remaining uses, sounds
// and hand model after each swing. The projectile test builds its shots by hand and does not use
// the fighter.
std::shared_ptr<const engine::AnimatorController> armedController() {
    // The hit event comes at 0.2 s of the 0.5 s swing, and exit time 1.0 returns to Idle only when
    // the clip has played out. The waits in the tests depend on these two times.
    static const char* kJson = R"({
      "name": "ArmedFighter",
      "parameters": [
        { "name": "isGrounded", "type": "bool", "default": true }, { "name": "Defend", "type": "bool" },
        { "name": "Death", "type": "bool" }, { "name": "MovementSpeed", "type": "float" },
        { "name": "Pickup", "type": "trigger" }, { "name": "WeaponAttack", "type": "trigger" },
        { "name": "Punch1", "type": "trigger" }
      ],
      "defaultState": "Idle",
      "states": [ { "name": "Idle", "clip": "Idle", "loop": true }, { "name": "Swing", "clip": "Swing" },
                  { "name": "Pickup", "clip": "Idle" } ],
      "transitions": [
        { "from": "*", "to": "Swing", "conditions": [ { "parameter": "WeaponAttack", "mode": "if" } ] },
        { "from": "*", "to": "Pickup", "conditions": [ { "parameter": "Pickup", "mode": "if" } ] },
        { "from": "Swing", "to": "Idle", "exitTime": 1.0 }
      ],
      "clips": {
        "Idle": { "name": "Idle", "length": 1.0 },
        "Swing": { "name": "Swing", "length": 0.5, "events": [ { "time": 0.2, "function": "Check4Hit" } ] }
      }
    })";
    static auto controller = fightfixture::ControllerFromJson(kJson);
    return controller;
}

// Each call makes a separate weapon, so wear in one test cannot leak into another. The two model
// resources are looked up by name, so they must be registered first, which the fixture's
// constructor does.
std::shared_ptr<game::Weapon> bat(game::DEGENERATETYPE wear, int uses) {
    auto w = std::make_shared<game::Weapon>();
    w->weaponName = "Bat";
    w->degenerateType = wear;
    w->usesLeft = uses;
    // The 0.5 matches the length of the Swing clip, so the attack and its animation end together.
    w->attack = fightfixture::move("WeaponAttack", 15, 0.5f);
    // The hit and break sounds must differ, since a test recognises the last hit by the change
    // from one to the other.
    w->attack->hitSFX = "MetalHit";
    w->breakSound = "WoodBreak";
    w->handModelPrefab = engine::Resources::LoadBlueprint("TestBatModel");
    w->brokenRemains = engine::Resources::LoadBlueprint("TestBatRemains");
    return w;
}

class Weapons : public fightfixture::FightFixture {
protected:
    Weapons() {
        game::WeaponRules::Install();
        engine::Resources::RegisterBlueprint("TestBatModel", [] { return GameObject::Create("BatModel"); });
        engine::Resources::RegisterBlueprint("TestBatRemains", [] { return GameObject::Create("BatRemains"); });
        engine::ConstructionScope scope;
        game::PlayerFighter f = game::PlayerFighter::Build("Fighter", armedController());
        // A single punch is enough: the tests use the punch button to take an item or to swing a
        // weapon.
        f.combat->PunchCombo = {fightfixture::move("Punch1")};
        hand = f.root->AddComponent<game::My_PlayerWeapons>();
        f.combat->weaponBone = &GameObject::Create("Hand", f.root)->transform();
        fighter = f;
    }
    // The 0.7 s wait outlasts the 0.5 s swing, so the hit at 0.2 s and any break at the end have
    // both happened on return, and the next tap starts a new swing.
    void swing() {
        tap(engine::KeyCode::J);
        te.advance(0.7);
    }
    game::PlayerFighter fighter;
    game::My_PlayerWeapons* hand = nullptr;
};

TEST_F(Weapons, Pickup_punchInReach_takesTheItemAndPutsTheModelInTheHand) {
    std::shared_ptr<game::Weapon> weapon = bat(game::DEGENERATETYPE::DEGENERATEONUSE, 3);
    {
        engine::ConstructionScope scope;
        GameObject* item = GameObject::Create("BatPickup");
        item->transform().SetPosition({0.5f, 0, 0});
        item->AddComponent<game::WeaponPickup>()->weapon = weapon;
    }
    // The item lies 0.5 from the fighter; these frames let the hand notice it before the button is
    // pressed.
    te.step(2);
    ASSERT_NE(hand->itemInRange.get(), nullptr);
    EXPECT_EQ(hand->itemInRange->name, "BatPickup");

    tap(engine::KeyCode::J);
    EXPECT_EQ(stateOf(fighter), game::UNITSTATE::PICKUPITEM);
    te.advance(0.35);
    // Compares pointers: the hand holds the very weapon the pick-up carried, not a copy, so the
    // test can go on watching it through its own pointer.
    EXPECT_EQ(hand->GetCurrentWeapon(), weapon);
    EXPECT_EQ(weapon->attack->inflictor.get(), fighter.root);
    EXPECT_EQ(GameObject::Find("BatPickup"), nullptr) << "a taken item goes";
    ASSERT_NE(weapon->handModel.get(), nullptr);
    EXPECT_EQ(weapon->handModel->transform().parent(), fighter.combat->weaponBone.get());
    EXPECT_EQ(stateOf(fighter), game::UNITSTATE::IDLE);

    // With a weapon held the punch button swings it.
    tap(engine::KeyCode::J);
    EXPECT_EQ(stateOf(fighter), game::UNITSTATE::USEWEAPON);
    EXPECT_EQ(fighter.combat->lastAttackInput, game::INPUTACTION::WEAPONATTACK);
}

TEST_F(Weapons, Pickup_walkingOutOfReach_forgetsTheItem) {
    {
        engine::ConstructionScope scope;
        GameObject* item = GameObject::Create("BatPickup");
        item->transform().SetPosition({0.5f, 0, 0});
        item->AddComponent<game::WeaponPickup>()->weapon = bat(game::DEGENERATETYPE::DEGENERATEONUSE, 3);
    }
    te.step(2);
    ASSERT_TRUE(hand->itemInRange);
    // Moves the fighter from 0.5 to 2.5 units away from the item, without any button press.
    fighter.root->transform().SetPosition({-2.0f, 0, 0});
    te.step(2);
    EXPECT_FALSE(hand->itemInRange);
}

// With wear by use, the count drops as the swing starts, but the weapon stays in the hand until
// the swing ends. The third tap takes the count from 1 to 0 at once; at 0.3 s the bat is still
// held, and at 0.7 s, past the 0.5 s duration, it is gone.
TEST_F(Weapons, Weapon_wornByUse_breaksAfterTheLastSwingsDuration) {
    te.step(1);
    std::shared_ptr<game::Weapon> weapon = bat(game::DEGENERATETYPE::DEGENERATEONUSE, 3);
    hand->equipWeapon(weapon);
    swing();
    swing();
    EXPECT_EQ(weapon->usesLeft, 1);
    EXPECT_EQ(hand->GetCurrentWeapon(), weapon);

    tap(engine::KeyCode::J);
    EXPECT_EQ(weapon->usesLeft, 0);
    te.advance(0.3);
    EXPECT_EQ(hand->GetCurrentWeapon(), weapon) << "held until the swing is over";
    te.advance(0.4);
    EXPECT_EQ(hand->GetCurrentWeapon(), nullptr);
    EXPECT_EQ(weapon->handModel.get(), nullptr);
    // The copy is named after the resource, TestBatRemains, and not after the BatRemains object
    // its blueprint creates.
    EXPECT_NE(GameObject::Find("TestBatRemains(Clone)"), nullptr) << "the broken remains are left";
}

// With wear by hits, 2 uses mean two landed swings. The first leaves 1 and already switches the
// hit sound to the break sound, so the second hit is heard as the breaking one; after that swing
// the hand is empty.
TEST_F(Weapons, Weapon_wornByHits_lastHitSoundsBrokenAndTheNextSwingBreaksIt) {
    face(1);
    DummyTarget* target = makeTarget({0.8f, 0, 0});
    std::shared_ptr<game::Weapon> weapon = bat(game::DEGENERATETYPE::DEGENERATEONHIT, 2);
    hand->equipWeapon(weapon);
    swing();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].attack->damage, 15);
    EXPECT_EQ(weapon->usesLeft, 1);
    EXPECT_EQ(weapon->attack->hitSFX, "WoodBreak");
    EXPECT_EQ(hand->GetCurrentWeapon(), weapon);

    swing();
    EXPECT_EQ(target->hits.size(), 2u);
    EXPECT_EQ(hand->GetCurrentWeapon(), nullptr);
}

// No target stands in reach, so both swings miss and the count stays at 3. The same two swings
// would leave a bat worn by use at 1.
TEST_F(Weapons, Weapon_swingsThatMiss_doNotWearAnOnHitWeapon) {
    te.step(1);
    std::shared_ptr<game::Weapon> weapon = bat(game::DEGENERATETYPE::DEGENERATEONHIT, 3);
    hand->equipWeapon(weapon);
    swing();
    swing();
    EXPECT_EQ(weapon->usesLeft, 3);
    EXPECT_EQ(weapon->attack->hitSFX, "MetalHit");
}

TEST_F(Weapons, Projectile_hitsOnlyTheOtherSide) {
    struct Case {
        bool firedByPlayer;
        const char* targetTag;
        bool hits;
    };
    int n = 0;
    // A player's shot hits only an Enemy and an opponent's shot only a Player; an untagged target
    // is spared by the opponent's shot too.
    for (Case c : {Case{true, "Enemy", true}, Case{true, "Player", false}, Case{false, "Player", true},
                   Case{false, "Enemy", false}, Case{false, "Untagged", false}}) {
        SCOPED_TRACE(std::string(c.firedByPlayer ? "player's shot at " : "opponent's shot at ") + c.targetTag);
        // Lanes lie 4 units apart, at z 10, 14, 18 and so on, so a shot cannot reach a target left
        // over from an earlier case.
        const float z = 10.0f + 4.0f * static_cast<float>(n++);  // each case on a lane of its own
        DummyTarget* target = makeTarget({2.0f, 0, z}, "Target");
        // All targets share layer 0, which leaves the tag as the only difference between them.
        target->gameObject().layer = 0;
        target->gameObject().tag = c.targetTag;
        auto attack = fightfixture::move("Shot", 12);
        GameObject* shot = nullptr;
        {
            engine::ConstructionScope scope;
            shot = GameObject::Create("Bullet");
            shot->transform().SetPosition({0, 1.0f, z});
            shot->AddComponent<engine::Rigidbody>()->useGravity = false;
            shot->AddComponent<engine::SphereCollider>()->radius = 0.15f;
            auto* p = shot->AddComponent<game::Projectile>();
            p->isPlayer = c.firedByPlayer;
            // Left is the +x side, so the shot flies from x 0 towards the target at x 2. Gravity
            // is off, which keeps it at height 1.
            p->direction = game::DIRECTION::Left;
            p->destroyOnHit = true;
            p->SetDamage(attack);
        }
        engine::Ref<GameObject> alive = shot;
        te.advance(0.5);
        ASSERT_EQ(target->hits.size(), c.hits ? 1u : 0u);
        if (c.hits) {
            // Both sides are given the same attack of 12, but an opponent's shot is expected to
            // land with 5.
            EXPECT_EQ(target->hits[0].attack->damage, c.firedByPlayer ? 12 : 5);
            EXPECT_FALSE(alive) << "removed on its first hit";
        } else {
            EXPECT_TRUE(alive) << "passes on";
            // A shot that missed is still flying, so it is removed before the next case starts.
            if (alive) engine::Destroy(alive.get());
        }
    }
}

}  // namespace
