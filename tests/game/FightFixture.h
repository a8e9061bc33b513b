// Shared scene pieces for the fighter tests: a headless engine with input, physics and animation,
// a floor on the "Environment" layer, the kit's input manager, a player fighter built like the
// game's blueprints (with a small animator controller whose attack clips raise "Check4Hit"), and
// damageable dummy targets that record what hit them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestEngine.h"
#include "game/DamageObject.h"
#include "game/IDamagable.h"
#include "game/My_PlayerCombat.h"
#include "game/My_PlayerMovement.h"
#include "game/PlayerFighter.h"
#include "game/UnitAnimator.h"
#include "game/UnitState.h"
#include "kit/HealthSystem.h"
#include "kit/InputManager.h"

namespace fightfixture {

using engine::GameObject;
using engine::Vector3;

// Records every hit and when it arrived.
class DummyTarget : public engine::MonoBehaviour, public game::IDamagable {
public:
    struct Received {
        float time;
        std::shared_ptr<game::DamageObject> attack;
    };
    std::vector<Received> hits;
    void Hit(std::shared_ptr<game::DamageObject> d) override { hits.push_back({engine::Time::time, std::move(d)}); }
};

// A controller from JSON; a fixture that does not load fails the test that asked for it.
inline std::shared_ptr<const engine::AnimatorController> ControllerFromJson(const char* json) {
    auto loaded = engine::AnimatorController::FromJson(json);
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    return loaded.asset;
}

// Attack clips are 0.5 s long with their impact ("Check4Hit") at 0.2 s; GroundPunch and
// GroundKick have no impact event, so no opponent code runs in those tests.
inline std::shared_ptr<const engine::AnimatorController> fighterController() {
    static const char* kJson = R"({
      "name": "TestFighter",
      "parameters": [
        { "name": "isGrounded", "type": "bool", "default": true },
        { "name": "Falling", "type": "bool" }, { "name": "JumpInProgress", "type": "bool" },
        { "name": "JumpKickActive", "type": "bool" }, { "name": "Defend", "type": "bool" },
        { "name": "Death", "type": "bool" }, { "name": "MovementSpeed", "type": "float" },
        { "name": "JumpUp", "type": "trigger" }, { "name": "Hit1", "type": "trigger" },
        { "name": "Hit2", "type": "trigger" }, { "name": "KnockDown_Up", "type": "trigger" },
        { "name": "KnockDown_Down", "type": "trigger" }, { "name": "KnockDown_End", "type": "trigger" },
        { "name": "StandUp", "type": "trigger" },
        { "name": "Punch1", "type": "trigger" }, { "name": "Punch2", "type": "trigger" },
        { "name": "Punch3", "type": "trigger" }, { "name": "Kick1", "type": "trigger" },
        { "name": "Kick2", "type": "trigger" }, { "name": "JumpKick", "type": "trigger" },
        { "name": "GroundPunch", "type": "trigger" }, { "name": "GroundKick", "type": "trigger" }
      ],
      "defaultState": "Idle",
      "states": [
        { "name": "Idle", "clip": "Idle", "loop": true },
        { "name": "Punch1", "clip": "Attack" }, { "name": "Punch2", "clip": "Attack" },
        { "name": "Punch3", "clip": "Attack" }, { "name": "Kick1", "clip": "Attack" },
        { "name": "Kick2", "clip": "Attack" }, { "name": "JumpKick", "clip": "Plain" },
        { "name": "GroundPunch", "clip": "Plain" }, { "name": "GroundKick", "clip": "Plain" }
      ],
      "transitions": [
        { "from": "*", "to": "Punch1", "conditions": [ { "parameter": "Punch1", "mode": "if" } ] },
        { "from": "*", "to": "Punch2", "conditions": [ { "parameter": "Punch2", "mode": "if" } ] },
        { "from": "*", "to": "Punch3", "conditions": [ { "parameter": "Punch3", "mode": "if" } ] },
        { "from": "*", "to": "Kick1", "conditions": [ { "parameter": "Kick1", "mode": "if" } ] },
        { "from": "*", "to": "Kick2", "conditions": [ { "parameter": "Kick2", "mode": "if" } ] },
        { "from": "*", "to": "JumpKick", "conditions": [ { "parameter": "JumpKick", "mode": "if" } ] },
        { "from": "*", "to": "GroundPunch", "conditions": [ { "parameter": "GroundPunch", "mode": "if" } ] },
        { "from": "*", "to": "GroundKick", "conditions": [ { "parameter": "GroundKick", "mode": "if" } ] },
        { "from": "Punch1", "to": "Idle", "exitTime": 1.0 }, { "from": "Punch2", "to": "Idle", "exitTime": 1.0 },
        { "from": "Punch3", "to": "Idle", "exitTime": 1.0 }, { "from": "Kick1", "to": "Idle", "exitTime": 1.0 },
        { "from": "Kick2", "to": "Idle", "exitTime": 1.0 }, { "from": "GroundPunch", "to": "Idle", "exitTime": 1.0 },
        { "from": "GroundKick", "to": "Idle", "exitTime": 1.0 }
      ],
      "clips": {
        "Idle": { "name": "Idle", "length": 1.0 },
        "Plain": { "name": "Plain", "length": 0.5 },
        "Attack": { "name": "Attack", "length": 0.5, "events": [ { "time": 0.2, "function": "Check4Hit" } ] }
      }
    })";
    static auto controller = ControllerFromJson(kJson);
    return controller;
}

// A move with a 1 x 1 hit box 0.8 ahead at chest height.
inline std::shared_ptr<game::DamageObject> move(const std::string& trigger, int damage = 10, float duration = 0.5f) {
    auto d = std::make_shared<game::DamageObject>();
    d->animTrigger = trigger;
    d->damage = damage;
    d->duration = duration;
    d->CollSize = 1.0f;
    d->collDistance = 0.8f;
    d->collHeight = 1.0f;
    return d;
}

class FightFixture : public ::testing::Test {
protected:
    FightFixture() {
        engine::Input::Reset();
        te.engine().AddSystem<engine::InputSystem>();
        te.engine().AddSystem<engine::PhysicsSystem>();
        te.engine().AddSystem<engine::AnimationSystem>();
        floor = makeBox("Floor", {0, -0.5f, 0}, {60, 1, 60}, "Environment");
        input = GameObject::Create("InputManager")->AddComponent<kit::InputManager>();
    }
    ~FightFixture() override { engine::Input::Reset(); }

    GameObject* makeBox(const std::string& name, Vector3 centre, Vector3 size, const std::string& layer) {
        GameObject* go = GameObject::Create(name);
        go->layer = engine::LayerMask::NameToLayer(layer);
        go->transform().SetPosition(centre);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }

    // A player fighter standing at `at`; `configure` sets fields before the components wake.
    game::PlayerFighter makePlayer(Vector3 at = {}, const std::function<void(game::PlayerFighter&)>& configure = {}) {
        engine::ConstructionScope scope;
        game::PlayerFighter f = game::PlayerFighter::Build("Fighter", fighterController());
        f.root->transform().SetPosition(at);
        f.combat->PunchCombo = {move("Punch1"), move("Punch2"), move("Punch3")};
        f.combat->KickCombo = {move("Kick1"), move("Kick2")};
        f.combat->JumpKickData = move("JumpKick");
        f.combat->GroundPunchData = move("GroundPunch");
        f.combat->GroundKickData = move("GroundKick");
        if (configure) configure(f);
        return f;
    }

    // A static damageable body on the "Enemy" layer, 1.8 high, feet at `at`.
    DummyTarget* makeTarget(Vector3 at, const std::string& name = "Target") {
        GameObject* go = GameObject::Create(name);
        go->layer = engine::LayerMask::NameToLayer("Enemy");
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = {0.6f, 1.8f, 0.6f};
        box->center = {0, 0.9f, 0};
        return go->AddComponent<DummyTarget>();
    }

    // Movement stick, as the on-screen stick or a pad sets it (right and up positive).
    void stick(float x, float y = 0.0f) {
        engine::Input::SetVirtualAxis(kit::InputManager::kHorizontalAxis, x);
        engine::Input::SetVirtualAxis(kit::InputManager::kVerticalAxis, y);
    }
    // One press of a key, delivered to the handlers in the next frame.
    void tap(engine::KeyCode key) {
        engine::Input::InjectKeyTap(key);
        te.step(1);
    }
    // Faces the fighter towards +x (Left) or -x (Right) with a short stick push.
    void face(int dir) {
        stick(dir == 1 ? -1.0f : 1.0f);
        te.step(3);
        stick(0);
        te.advance(0.3);
    }
    // Runs frames until `done` holds or `seconds` pass; true when it held.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        double end = engine::Time::unscaledTimeD + seconds;
        while (engine::Time::unscaledTimeD < end) {
            te.step(1);
            if (done()) return true;
        }
        return false;
    }
    static game::UNITSTATE stateOf(const game::PlayerFighter& f) {
        return f.root->GetComponent<game::UnitState>()->currentState;
    }

    engine::testing::TestEngine te;
    GameObject* floor = nullptr;
    kit::InputManager* input = nullptr;
};

}  // namespace fightfixture
