// A fight a person can win, on the real content: the difficulty levels applied to a real
// opponent's numbers, one opponent across a fight's rounds and the time's-up rematch, the round
// banners of a second fight, the novice autopilot's reaction and press-rate limits over a fight,
// and the training readout against the frame trace of a Punch1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/TrainingMode.h"
#include "content/harness/Autopilot.h"
#include "content/harness/FightTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "game/Difficulty.h"
#include "game/EnemyAI.h"
#include "game/FightEvents.h"
#include "game/GameDialogs.h"
#include "game/HealthBar.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/enemyDisableAccess_myown.h"
#include "kit/HealthSystem.h"
#include "kit/UIManager.h"

namespace {

using engine::GameObject;
using game::Difficulty;
using game::DifficultyLevel;

// Plays the real fight and training scenes on a test engine and checks them by stepping frames and
// reading the game's own components. The tests force a result by dealing huge damage, or let keys
// drive the fighter, then look at the opponent, the score, the banners or a recorded trace. Input,
// the random state and the run's difficulty level are static, so the fixture sets them before each
// test and clears input and level afterwards. The game systems and the build list have to be in
// place before a scene is loaded by name.
class FightForPeople : public ::testing::Test {
protected:
    FightForPeople() {
        engine::Input::Reset();
        engine::Random::InitState(5);
        // A run level outranks the stored one, so a leftover from another test would hide what
        // Difficulty::Set stores.
        Difficulty::ClearRunLevel();
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
    }
    ~FightForPeople() override {
        engine::Input::Reset();
        Difficulty::ClearRunLevel();
    }
    void startFight() {
        te.loadScene("Game_myown");
        te.step(2);
    }
    static GameObject* opponent() { return GameObject::FindWithTag("Enemy"); }
    // Searches the health bars for the one that keeps the rounds. Nothing is cached, so a call
    // after a restart finds the bar of the scene now loaded.
    static game::HealthBar* keeper() {
        for (game::HealthBar* bar : engine::FindObjectsOfType<game::HealthBar>(true))
            if (bar->keepsRounds()) return bar;
        return nullptr;
    }
    // Takes far more health than a fighter is expected to have, so one call ends the round without
    // a punch having to land.
    static void fell(GameObject* fighter) { fighter->GetComponent<kit::HealthSystem>()->SubstractHealth(10000); }

    engine::testing::TestEngine te;
};

TEST_F(FightForPeople, Difficulty_startsOnEasy_isStored_andScalesARealOpponentsNumbers) {
    EXPECT_EQ(Difficulty::Get(), DifficultyLevel::Easy) << "a new player starts on Easy";
    struct Case {
        const char* text;
        std::optional<DifficultyLevel> level;
    };
    // Parsing ignores case, and unknown or empty text gives no level instead of falling back to a
    // default.
    for (const Case& c : {Case{"easy", DifficultyLevel::Easy}, Case{"Normal", DifficultyLevel::Normal},
                          Case{"HARD", DifficultyLevel::Hard}, Case{"insane", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(Difficulty::Parse(c.text), c.level) << c.text;

    // The opponent's numbers as the blueprint builds them on Normal, then on every level.
    auto build = [](DifficultyLevel level) {
        // The level is set before the blueprint is instantiated because the numbers are scaled
        // while the opponent is built.
        Difficulty::Set(level);
        GameObject* go = engine::Instantiate(engine::Resources::LoadBlueprint("IronBolt"));
        return go->GetComponent<game::EnemyAI>();
    };
    game::EnemyAI* normal = build(DifficultyLevel::Normal);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Difficulty::kPrefsKey), static_cast<int>(DifficultyLevel::Normal));
    // Normal is among the levels compared with the Normal build, so its own factors have to leave
    // the numbers unchanged.
    for (DifficultyLevel level : Difficulty::kLevels) {
        SCOPED_TRACE(Difficulty::Name(level));
        const game::DifficultyScale s = Difficulty::ScaleOf(level);
        game::EnemyAI* ai = build(level);
        EXPECT_FLOAT_EQ(ai->attackInterval, normal->attackInterval * s.attackInterval);
        EXPECT_FLOAT_EQ(ai->walkSpeed, normal->walkSpeed * s.walkSpeed);
        EXPECT_FLOAT_EQ(ai->KnockdownTimeout, normal->KnockdownTimeout * s.knockdownTimeout);
        EXPECT_FLOAT_EQ(ai->hitRecoveryTime, normal->hitRecoveryTime * s.hitRecoveryTime);
        // The chance is a percentage, so a scaled value is capped: 80 times 1.5 would be 120 and
        // becomes 100.
        EXPECT_FLOAT_EQ(ai->defendChance, std::min(100.0f, normal->defendChance * s.defendChance));
        ASSERT_EQ(ai->AttackList.size(), normal->AttackList.size());
        // Scaled damage is rounded to the nearest whole number and never drops below 1: 5 at 0.5
        // is 2.5 and becomes 3, while 1 at 0.4 rounds to 0 and is raised to 1.
        for (std::size_t i = 0; i < ai->AttackList.size(); ++i)
            EXPECT_EQ(ai->AttackList[i]->damage,
                      std::max(1, static_cast<int>(std::lround(normal->AttackList[i]->damage * s.damage))));
    }
    // Easy is gentler than Normal, Hard harder, in every number.
    const auto easy = Difficulty::ScaleOf(DifficultyLevel::Easy), hard = Difficulty::ScaleOf(DifficultyLevel::Hard);
    // The two factors run in opposite directions: a longer gap between attacks is gentler, so Easy
    // is above 1 for the interval but below 1 for damage.
    EXPECT_GT(easy.attackInterval, 1.0f);
    EXPECT_LT(easy.damage, 1.0f);
    EXPECT_LT(hard.attackInterval, 1.0f);
    EXPECT_GT(hard.damage, 1.0f);

    // A run's own level outranks the stored one and leaves it stored as it was.
    Difficulty::Set(DifficultyLevel::Normal);
    Difficulty::SetForRun(DifficultyLevel::Hard);
    EXPECT_EQ(Difficulty::Get(), DifficultyLevel::Hard);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Difficulty::kPrefsKey), static_cast<int>(DifficultyLevel::Normal));
}

TEST_F(FightForPeople, RoundsOfOneFight_areAgainstOneOpponent_andTimesUpFightAgainIsARematch) {
    startFight();
    ASSERT_NE(opponent(), nullptr);
    // The name is copied because the opponent object may be replaced between rounds; the later
    // checks compare names, not pointers.
    const std::string first = opponent()->name;
    EXPECT_FALSE(game::Opponentspawnpoint_myown::isGameOver) << "false once the fight's opponent is drawn";
    // Round 1 lost, round 2 won: rounds 2 and 3 bring the same opponent back.
    for (const char* falling : {"Player", "Enemy"}) {
        // Six seconds let the round get going before the fall. The 5.5 seconds after it matter
        // too: a fallen opponent is still on the mat after three, so a shorter wait could compare
        // it with itself.
        te.advance(6.0);
        fell(GameObject::FindWithTag(falling));
        te.advance(5.5);
        ASSERT_NE(opponent(), nullptr);
        EXPECT_EQ(opponent()->name, first);
    }
    // One round each makes two finished rounds, so the fight is still undecided when the restart
    // comes and there is a score to clear.
    ASSERT_EQ(keeper()->ForRound, 2);

    // Time's up, FIGHT AGAIN: the same opponent, the score back to 0-0, round 1's banner.
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    camera->GetComponent<game::GameDialogs>()->Btn_Restart();
    te.step(2);
    EXPECT_EQ(keeper()->ForRound, 0);
    EXPECT_EQ(keeper()->RoundcounterEnemy, 0);
    EXPECT_EQ(keeper()->RoundcounterPlayer, 0);
    EXPECT_EQ(keeper()->Opponent->text, "0");
    ASSERT_NE(opponent(), nullptr);
    EXPECT_EQ(opponent()->name, first);
    EXPECT_TRUE(keeper()->Rounds->activeSelf());
}

TEST_F(FightForPeople, ASecondFight_showsItsRoundBanners_andEveryFallShowsKO) {
    startFight();
    // Two falls of the opponent win the fight, so the loop ends at the LevelComplete menu and not
    // in a third round.
    for (int round = 0; round < 2; ++round) {
        te.advance(6.0);
        fell(opponent());
        te.step(2);
        EXPECT_TRUE(keeper()->KO->activeSelf()) << "K.O. at the fall of round " << round + 1;
        ASSERT_NE(opponent(), nullptr) << "the fallen opponent stays on the mat";
        te.advance(3.0);
        ASSERT_NE(opponent(), nullptr) << "still there three seconds on";
        te.advance(2.5);
    }
    auto* screens = engine::FindObjectOfType<kit::UIManager>();
    ASSERT_TRUE(screens->FindMenu("LevelComplete")->activeSelf());
    game::enemyDisableAccess_myown::instance->next();
    te.step(3);
    EXPECT_TRUE(keeper()->Rounds->activeSelf()) << "ROUND 1 of the second fight";
    te.advance(2.2);
    EXPECT_FALSE(keeper()->Rounds->activeSelf());
    EXPECT_TRUE(keeper()->Fight->activeSelf()) << "then FIGHT!";
}

TEST_F(FightForPeople, Novice_pressesAtMostFourButtonsASecond_andBlocksOnlyAReactionTimeAfterAHit) {
    Difficulty::SetForRun(DifficultyLevel::Normal);
    te.engine().AddSystem<content::Autopilot>(3u, content::AutopilotKind::Novice);
    std::vector<float> hitsOnPlayer;
    // The listener stores the time of each hit the player takes. It captures a local vector by
    // reference, so it must be removed before the test returns.
    int listener = game::FightEvents::onFightEvent.AddListener([&](const game::FightEvent& e) {
        if (e.kind == game::FightEventKind::Hit && e.who && e.who->CompareTag("Player"))
            hitsOnPlayer.push_back(engine::Time::time);
    });
    startFight();
    const engine::KeyCode keys[] = {engine::KeyCode::J,       engine::KeyCode::K,         engine::KeyCode::L,
                                    engine::KeyCode::Space,   engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow,
                                    engine::KeyCode::UpArrow, engine::KeyCode::DownArrow};
    std::deque<float> presses;
    std::vector<float> guards;
    int most = 0, total = 0;
    // At 60 frames a second this is one minute of play, looked at after every frame so that no key
    // press is missed.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        te.step(1);
        const float now = engine::Time::time;
        for (engine::KeyCode key : keys) {
            if (!engine::Input::GetKeyDown(key)) continue;
            presses.push_back(now);
            ++total;
            if (key == engine::KeyCode::L) guards.push_back(now);
        }
        while (!presses.empty() && now - presses.front() >= 1.0f - 1e-4f) presses.pop_front();
        // The queue now holds only the presses of the last second. With presses at 0.0, 0.3, 0.6
        // and 0.9 it holds four; at 1.0 the first drops out, so a press then still makes four. The
        // small tolerance keeps rounding from counting a press exactly one second old.
        most = std::max(most, static_cast<int>(presses.size()));
    }
    game::FightEvents::onFightEvent.RemoveListener(listener);
    // An autopilot that did nothing would also stay under the limit, so a minimum of presses is
    // required.
    EXPECT_GT(total, 20) << "it plays";
    EXPECT_LE(most, 4);
    ASSERT_FALSE(hitsOnPlayer.empty());
    for (float g : guards) {
        bool reacted = false;
        // Any earlier hit may explain a guard, not just the latest. For a hit at 10.0 s, a guard
        // from 10.3 to 10.6 s counts, with a little slack at both ends for frame timing.
        for (float h : hitsOnPlayer) reacted |= g - h >= 0.3f - 1e-3f && g - h <= 0.6f + 0.05f;
        EXPECT_TRUE(reacted) << "a guard at " << g << " s answers no hit 0.3-0.6 s before it";
    }
}

TEST_F(FightForPeople, TrainingReadout_matchesTheFrameTraceOfAPunch1) {
    const std::filesystem::path trace = te.persistentDir() / "training.jsonl";
    auto* tracer = te.engine().AddSystem<content::FightTrace>();
    ASSERT_TRUE(tracer->Open(trace.string()));
    te.loadScene("Training");
    te.advance(5.5);  // the opening freeze is over; the opponent stands
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    engine::Input::InjectKeyDown(engine::KeyCode::RightArrow);  // towards the opponent at -x
    // The player stands at the larger x, so the difference shrinks as it walks in. The limit of
    // 600 frames ends the loop if the player never gets within 0.95.
    for (int i = 0; i < 600 && player->transform().position().x - opponent()->transform().position().x > 0.95f; ++i)
        te.step(1);
    engine::Input::InjectKeyUp(engine::KeyCode::RightArrow);
    // The pause lets the walk end before the punch key is tapped.
    te.advance(0.5);
    engine::Input::InjectKeyTap(engine::KeyCode::J);
    te.advance(1.5);
    // The trace is closed before it is read back, so that its last lines are in the file.
    ASSERT_TRUE(tracer->Close());

    auto* training = engine::FindObjectOfType<content::TrainingMode>();
    ASSERT_NE(training, nullptr);
    ASSERT_TRUE(training->hasHit());
    const content::TrainingMode::HitReadout& r = training->lastHit();

    // The same counts from the trace: first PUNCH frame, the hit event's frame, first frame after it.
    std::ifstream in(trace);
    // Here -1 means not found yet; each value is taken from the first line that matches and then
    // kept.
    int first = -1, hitFrame = -1, after = -1, damage = -1;
    std::string previous = "";
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        if (j.contains("event")) {
            // Only a hit by another fighter counts; one with no attacker, or with the victim as
            // its own attacker, is passed over.
            if (j["event"] == "hit" && hitFrame < 0 && !j["by"].is_null() && j["who"] != j["by"]) {
                hitFrame = j["frame"];
                damage = j["damage"];
            }
            // Event lines are not frame records, so they skip the state tracking below.
            continue;
        }
        std::string state = j["fighters"][0]["state"];
        int frame = j["frame"];
        if (state == "PUNCH" && previous != "PUNCH" && first < 0) first = frame;
        if (hitFrame >= 0 && after < 0 && frame > hitFrame && state != "PUNCH") after = frame;
        previous = state;
    }
    // These checks put the three frames in order, so the differences below cannot come from a
    // value that was never found.
    ASSERT_GE(first, 0);
    ASSERT_GT(hitFrame, first);
    ASSERT_GT(after, hitFrame);
    EXPECT_EQ(r.move, "Punch1");
    EXPECT_EQ(r.damage, damage);
    // If PUNCH starts at frame 100, the hit lands at 106 and the state ends at 120, startup is 6,
    // active 1 and recovery 13, which together make the 20 frames of the move.
    EXPECT_EQ(r.startup, hitFrame - first);
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.recovery, after - hitFrame - 1);
    EXPECT_NE(training->inputs().end(), std::find(training->inputs().begin(), training->inputs().end(), "P"));
    te.advance(1.0);
    EXPECT_EQ(GameObject::FindWithTag("Enemy")->GetComponent<kit::HealthSystem>()->CurrentHp,
              GameObject::FindWithTag("Enemy")->GetComponent<kit::HealthSystem>()->MaxHp)
        << "health refills after a quiet moment";
}

}  // namespace
