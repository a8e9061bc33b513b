// The opponent tests' arena: the fighter fixture's floor, input and player, plus an opponent
// built like the game's opponent blueprints (no animation controller, so no clip events: the
// tests drive hits themselves) and a recorder of the opponent's state changes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FightFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/EnemyAI.h"
#include "game/EnemyAIFighter.h"
#include "game/UNITSTATE.h"
#include "kit/HealthSystem.h"

namespace enemyarena {

using engine::Vector3;
using game::UNITSTATE;

inline std::shared_ptr<game::DamageObject> attack(const std::string& trigger, float duration = 0.5f, int damage = 10) {
    auto d = fightfixture::move(trigger, damage, duration);
    return d;
}

// Every change of the opponent's state, with the game time it was first seen at.
struct StateLog {
    struct Entry {
        float time;
        UNITSTATE state;
    };
    std::vector<Entry> entries;
    void sample(const game::EnemyAI& ai) {
        if (entries.empty() || entries.back().state != ai.enemyState)
            entries.push_back({engine::Time::time, ai.enemyState});
    }
    std::vector<float> timesOf(UNITSTATE s) const {
        std::vector<float> out;
        for (const Entry& e : entries)
            if (e.state == s) out.push_back(e.time);
        return out;
    }
    bool saw(UNITSTATE s) const { return !timesOf(s).empty(); }
};

class EnemyArena : public fightfixture::FightFixture {
protected:
    EnemyArena() { engine::Random::InitState(1234); }

    // An opponent with its feet at `at`; fixed values (no random variation) unless `configure`
    // says otherwise.
    game::EnemyAI* makeOpponent(Vector3 at, const std::function<void(game::EnemyAI&)>& configure = {}) {
        engine::ConstructionScope scope;
        game::EnemyAIFighter f = game::EnemyAIFighter::Build("Opponent", nullptr);
        f.root->transform().SetPosition(at);
        f.ai->randomizeValues = false;
        f.ai->AttackList = {attack("Punch1")};
        if (configure) configure(*f.ai);
        return f.ai;
    }

    // A hit from an attacker standing at `from`.
    std::shared_ptr<game::DamageObject> hitFrom(Vector3 from, int damage = 10) {
        if (!attacker) attacker = engine::GameObject::Create("Attacker");
        attacker->transform().SetPosition(from);
        auto d = fightfixture::move("Punch1", damage);
        d->inflictor = attacker;
        return d;
    }

    // Runs `seconds` of frames, logging the opponent's state at every frame.
    void watch(const game::EnemyAI* ai, double seconds) {
        double end = engine::Time::unscaledTimeD + seconds;
        while (engine::Time::unscaledTimeD < end) {
            te.step(1);
            if (ai) states.sample(*ai);
        }
    }
    bool runUntilState(const game::EnemyAI* ai, UNITSTATE s, double seconds) {
        return runUntil([&] { return ai->enemyState == s; }, seconds);
    }
    static int hp(const game::EnemyAI* ai) { return ai->GetComponent<kit::HealthSystem>()->CurrentHp; }

    engine::GameObject* attacker = nullptr;
    StateLog states;
};

}  // namespace enemyarena
