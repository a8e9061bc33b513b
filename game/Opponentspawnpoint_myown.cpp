// The line-up keys of character selection decide the opponent list; the draw is remembered in the
// class-level id so that a restart brings the same opponent back.
#include "game/Opponentspawnpoint_myown.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "game/OpponentNameDisplay.h"

namespace game {

int Opponentspawnpoint_myown::drawAvoidingMirror(const std::vector<engine::BlueprintRef>& list) const {
    const int n = static_cast<int>(list.size());
    int mirror = -1;
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"); player && mirrorsPlayer)
        for (int i = 0; i < n; ++i)
            if (list[static_cast<std::size_t>(i)] && mirrorsPlayer(*list[static_cast<std::size_t>(i)], *player))
                mirror = i;
    if (mirror < 0 || n < 2) return engine::Random::Range(0, n);
    // One draw among the others.
    int pick = engine::Random::Range(0, n - 1);
    return pick >= mirror ? pick + 1 : pick;
}

void Opponentspawnpoint_myown::Awake() {
    instance = this;

    int superheros = engine::PlayerPrefs::GetInt("Superheros");
    int robot = engine::PlayerPrefs::GetInt("Robot");
    const std::vector<engine::BlueprintRef>* list = nullptr;
    bool fromRobots = false;
    if (superheros == 1 && robot == 0) {
        list = &Robot;
        fromRobots = true;
    } else if (superheros == 0 && robot == 1) {
        list = &Heros;
    } else {
        return;
    }

    bool drawn = isGameOver;
    if (drawn) {
        index = drawAvoidingMirror(*list);
        id = index;
        // The fight's opponent is chosen: every further load of this fight brings it back,
        // until the round keeper decides the fight.
        isGameOver = false;
    } else {
        index = id;
    }
    if (fromRobots)
        engine::Debug::Log(drawn ? "Hero" + std::to_string(index) : std::string("Hero1"));
    else
        engine::Debug::Log(drawn ? std::string("robo") : std::string("robo1"));

    if (index < 0 || index >= static_cast<int>(list->size()) || !(*list)[static_cast<std::size_t>(index)]) {
        engine::Debug::LogError("No opponent blueprint at index " + std::to_string(index) + " of the " +
                                (fromRobots ? "Robot" : "Heros") + " list of " + gameObject().name);
        return;
    }
    engine::GameObject* copy = engine::Instantiate((*list)[static_cast<std::size_t>(index)]);
    Opponent = copy;
    if (copy) copy->transform().SetPosition(transform().position());

    if (OpponentNameDisplay::instance) OpponentNameDisplay::instance->OppName();
}

}  // namespace game
