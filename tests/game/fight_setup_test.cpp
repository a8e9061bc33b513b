// The fight scene's set-up: which opponent the spawn point creates (line-up keys, new draw or the
// same again), the player spawn and the mid-fight swap, the bootstrap's services and music, and
// the opening freeze in which only attacks work.
#include <set>

#include "FightFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "game/CameraFollow.h"
#include "game/EnemyAI.h"
#include "game/EnemyAIFighter.h"
#include "game/My_LevelInit.h"
#include "game/OpponentNameDisplay.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/PlayerSpawnPoint_myown.h"
#include "game/PlayersFight.h"
#include "game/SelectedFighter.h"
#include "kit/AudioPlayer.h"
#include "kit/GameSettings.h"
#include "kit/KitResources.h"
#include "kit/UIManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using fightfixture::FightFixture;
using game::Opponentspawnpoint_myown;
using game::PlayerSpawnPoint_myown;

// The factory keeps its own copy of the name because it runs later, whenever the blueprint is
// spawned. The objects it makes are bare apart from their name, which is how the tests tell from
// "RobotB(Clone)" which list entry was used.
engine::BlueprintRef plainBlueprint(const std::string& name) {
    engine::Resources::RegisterBlueprint(name, [name] { return GameObject::Create(name); });
    return engine::Resources::LoadBlueprint(name);
}

// Counts the announcements a HUD would turn into the opponent's name.
class NameDisplayProbe : public game::OpponentNameDisplay {
public:
    // Build the probe before the spawn point: the opponent is announced while it is being spawned,
    // and a probe registered afterwards would count nothing.
    NameDisplayProbe() { instance = this; }
    void OppName() override { ++calls; }
    int calls = 0;
};

class FightSetup : public FightFixture {
protected:
    // The construction scope holds back the component's start-up until this function returns, so
    // the position and both lists are in place when the opponent is picked. Callers can therefore
    // check the index and the opponent at once, without stepping a frame. The lists differ in
    // length, three robots and two heroes, so the valid index range depends on which list the
    // line-up selects.
    Opponentspawnpoint_myown* spawnOpponent(Vector3 at = {3, 0, 0}) {
        engine::ConstructionScope scope;
        auto* spawn = GameObject::Create("OpponentSpawn")->AddComponent<Opponentspawnpoint_myown>();
        spawn->transform().SetPosition(at);
        spawn->Robot = {plainBlueprint("RobotA"), plainBlueprint("RobotB"), plainBlueprint("RobotC")};
        spawn->Heros = {plainBlueprint("HeroA"), plainBlueprint("HeroB")};
        return spawn;
    }
    // The spawn point reads these keys during its start-up, so they have to be written before it
    // is created. For example, lineUp(1, 0) makes the opponent come from the Robot list and
    // lineUp(0, 1) from Heros.
    static void lineUp(int superheros, int robot) {
        engine::PlayerPrefs::SetInt("Superheros", superheros);
        engine::PlayerPrefs::SetInt("Robot", robot);
    }
};

// The spawn point keeps isGameOver, id and Opponent at class level, where they outlive each
// spawned object. Every case therefore sets all three itself and does not depend on the order of
// the table.
TEST_F(FightSetup, Opponentspawnpoint_lineUpKeysAndGameOver_pickTheOpponent) {
    struct Case {
        const char* name;
        int superheros, robot;
        // True asks for a new random draw; false brings back the opponent stored in id.
        bool isGameOver;
        int id;               // class-level id before the load
        const char* list;     // "Robot", "Heros" or "" for none
        const char* logLine;  // "" when the line carries the drawn index ("Hero<index>")
    };
    // In the restart rows the stored id decides the opponent while the logged text is fixed: id 2
    // with a super-hero player must give RobotC, yet the line looked for is "Hero1". The last two
    // rows show that exactly one key has to be set; with both or neither, no opponent is created
    // and nothing is announced.
    const Case cases[] = {
        {"super-hero player, new draw", 1, 0, true, 0, "Robot", ""},
        {"robot player, new draw", 0, 1, true, 0, "Heros", "robo"},
        {"super-hero player, restart", 1, 0, false, 2, "Robot", "Hero1"},
        {"robot player, restart", 0, 1, false, 1, "Heros", "robo1"},
        {"both keys set", 1, 1, true, 0, "", ""},
        {"no keys", 0, 0, true, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged by an earlier case could satisfy the log check of a later
        // one.
        engine::Debug::ClearCapture();
        lineUp(c.superheros, c.robot);
        Opponentspawnpoint_myown::isGameOver = c.isGameOver;
        Opponentspawnpoint_myown::id = c.id;
        Opponentspawnpoint_myown::Opponent.reset();
        NameDisplayProbe names;
        auto* spawn = spawnOpponent();

        EXPECT_EQ(Opponentspawnpoint_myown::instance.get(), spawn);
        GameObject* opponent = Opponentspawnpoint_myown::Opponent.get();
        if (std::string(c.list).empty()) {
            EXPECT_EQ(opponent, nullptr);
            EXPECT_EQ(names.calls, 0);
        } else {
            ASSERT_NE(opponent, nullptr);
            const auto& list = std::string(c.list) == "Robot" ? spawn->Robot : spawn->Heros;
            // An assertion rather than an expectation, because the next check uses the index to
            // read from the list.
            ASSERT_LT(spawn->index, static_cast<int>(list.size()));
            EXPECT_EQ(opponent->name, list[static_cast<std::size_t>(spawn->index)]->name + "(Clone)");
            EXPECT_EQ(opponent->transform().position(), Vector3(3, 0, 0));
            // The index is written back to the class-level id, which is what a later undecided
            // load reads to repeat the opponent.
            EXPECT_EQ(Opponentspawnpoint_myown::id, spawn->index);
            if (!c.isGameOver) {
                EXPECT_EQ(spawn->index, c.id);
            }
            // A new draw for a super-hero player logs the index it drew, so the expected text is
            // built after the spawn: index 2 gives "Hero2". The other rows use their fixed text.
            std::string line = *c.logLine ? c.logLine : "Hero" + std::to_string(spawn->index);
            EXPECT_TRUE(engine::Debug::Contains(line)) << line;
            EXPECT_EQ(names.calls, 1);
            engine::Destroy(opponent);
        }
        engine::Destroy(&spawn->gameObject());
        te.step(1);
    }
}

TEST_F(FightSetup, Opponentspawnpoint_repeatedLoads_drawAtRandomOnlyAfterADecidedFight) {
    lineUp(1, 0);
    // A fixed seed makes the twenty draws repeatable, so the check for more than one distinct
    // opponent cannot fail now and then by chance.
    engine::Random::InitState(7);
    // One scene load in miniature: spawn, note the index, then remove both objects. The index is
    // copied out before the spawn point is destroyed; only the class-level state carries over to
    // the next call.
    auto load = [&] {
        auto* spawn = spawnOpponent();
        int index = spawn->index;
        engine::Destroy(Opponentspawnpoint_myown::Opponent.get());
        engine::Destroy(&spawn->gameObject());
        te.step(1);
        return index;
    };
    std::set<int> drawn;
    for (int i = 0; i < 20; ++i) {
        // This has to be set on every pass, since the load itself clears the flag once it has
        // drawn an opponent.
        Opponentspawnpoint_myown::isGameOver = true;  // a decided fight
        int index = load();
        EXPECT_EQ(Opponentspawnpoint_myown::id, index);
        EXPECT_FALSE(Opponentspawnpoint_myown::isGameOver) << "the fight's opponent is drawn";
        drawn.insert(index);
    }
    EXPECT_GT(drawn.size(), 1u) << "a decided fight draws anew";

    // The next rounds, a restart: the same opponent, without anything setting isGameOver.
    int kept = Opponentspawnpoint_myown::id;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(load(), kept) << "every load of an undecided fight brings it back";
}

// The first pass draws from a list of one, and the later passes repeat the stored id because the
// flag has been cleared by then. Both routes have to end at index 0.
TEST_F(FightSetup, Opponentspawnpoint_singleEntryList_alwaysYieldsIndexZero) {
    lineUp(0, 1);
    Opponentspawnpoint_myown::isGameOver = true;
    for (int i = 0; i < 5; ++i) {
        Opponentspawnpoint_myown* spawn = nullptr;
        {
            // The inner block ends the construction scope before the checks, so start-up has run
            // with the one-entry list by the time the index is read.
            engine::ConstructionScope scope;
            spawn = GameObject::Create("OpponentSpawn")->AddComponent<Opponentspawnpoint_myown>();
            spawn->Heros = {plainBlueprint("OnlyHero")};
        }
        EXPECT_EQ(spawn->index, 0);
        ASSERT_TRUE(Opponentspawnpoint_myown::Opponent);
        EXPECT_EQ(Opponentspawnpoint_myown::Opponent->name, "OnlyHero(Clone)");
        engine::Destroy(Opponentspawnpoint_myown::Opponent.get());
        engine::Destroy(&spawn->gameObject());
        te.step(1);
    }
}

TEST_F(FightSetup, PlayerSpawnPoint_prefersThePickedFighterThenTheDefault) {
    struct Case {
        const char* name;
        bool picked, withDefault;
        const char* expectedName;  // "" when no fighter is created
    };
    // The first row supplies both blueprints and expects the picked one, which proves the
    // priority. The last row supplies neither, so no fighter is created and the spawn point logs a
    // request for a default instead.
    const Case cases[] = {
        {"picked fighter", true, true, "Picked(Clone)"},
        {"default fighter", false, true, "Default(Clone)"},
        {"neither", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Debug::ClearCapture();
        // The template is class-level state. It is written in every case, including back to null,
        // so that a pick from the first row does not reach the default row, and it is cleared
        // again after the loop for the tests that follow.
        game::SelectedFighter::fighterTemplate = c.picked ? plainBlueprint("Picked") : nullptr;
        PlayerSpawnPoint_myown* spawn = nullptr;
        {
            engine::ConstructionScope scope;
            spawn = GameObject::Create("PlayerSpawn")->AddComponent<PlayerSpawnPoint_myown>();
            spawn->transform().SetPosition({-2, 0, 0});
            spawn->defaultPlayerPrefab = c.withDefault ? plainBlueprint("Default") : nullptr;
        }
        EXPECT_EQ(PlayerSpawnPoint_myown::instance.get(), spawn);
        if (*c.expectedName) {
            ASSERT_TRUE(spawn->player);
            EXPECT_EQ(spawn->player->name, c.expectedName);
            EXPECT_EQ(spawn->player->transform().position(), Vector3(-2, 0, 0));
            EXPECT_TRUE(engine::Debug::Contains(std::string("SelectionPlayer: ") + c.expectedName));
            EXPECT_TRUE(engine::Debug::Contains("load player here"));
            engine::Destroy(spawn->player.get());
        } else {
            EXPECT_FALSE(spawn->player);
            // The double space belongs to the logged text; the search is for this exact string.
            EXPECT_TRUE(engine::Debug::Contains("Please assign a default player prefab in the  playerSpawnPoint"));
        }
        engine::Destroy(&spawn->gameObject());
        te.step(1);
    }
    game::SelectedFighter::fighterTemplate = nullptr;
}

TEST_F(FightSetup, PlayerSpawnPoint_loadNewPlayer_carriesHitPointsAndTheCamera) {
    // The swapped fighters need a health system, since the hit points are read from the old
    // fighter's and written to the new one's.
    engine::Resources::RegisterBlueprint("Swapped", [] {
        GameObject* go = GameObject::Create("Swapped");
        go->AddComponent<kit::HealthSystem>();
        return go;
    });
    auto* follow = GameObject::Create("GameCamera")->AddComponent<game::CameraFollow>();
    PlayerSpawnPoint_myown* spawn = nullptr;
    {
        engine::ConstructionScope scope;
        spawn = GameObject::Create("PlayerSpawn")->AddComponent<PlayerSpawnPoint_myown>();
        spawn->defaultPlayerPrefab = engine::Resources::LoadBlueprint("Swapped");
        // The marker stays where it was created, so the x of 1.5 expected after the swap stems
        // from where the first fighter was standing.
        spawn->plyrPosition = GameObject::Create("SwapMarker");
    }
    te.step(2);
    GameObject* first = spawn->player.get();
    ASSERT_NE(first, nullptr);
    first->transform().SetPosition({1.5f, 0, 0});
    // The value 37 is followed through the swap: from the first fighter's health into the spawn
    // point's hp, and from there into the second fighter's health.
    first->GetComponent<kit::HealthSystem>()->CurrentHp = 37;

    spawn->loadNewPlayer(engine::Resources::LoadBlueprint("Swapped"));
    GameObject* second = spawn->player.get();
    ASSERT_NE(second, first);
    // The old pointer may still be used here because the swap switches the first fighter off and
    // keeps the object.
    EXPECT_FALSE(first->activeSelf()) << "deactivated, not destroyed";
    EXPECT_EQ(spawn->hp, 37);
    EXPECT_EQ(second->GetComponent<kit::HealthSystem>()->CurrentHp, 37);
    EXPECT_EQ(second->transform().position(), Vector3(1.5f, 0, 0));
    // The camera has to follow the new fighter, otherwise it would stay on the deactivated one.
    EXPECT_EQ(follow->target.get(), &second->transform());
}

TEST_F(FightSetup, My_LevelInit_eachRound_reusesTheUserInterfaceAndStartsTheMusic) {
    kit::RegisterResources();
    // The settings are registered before any scene loads because the level set-up applies them on
    // load. Half speed also stretches the wait for the music, which the timing below relies on.
    auto settings = std::make_shared<kit::GameSettings>();
    settings->timeScale = 0.5f;
    settings->framerate = 30;
    engine::Resources::RegisterAsset<kit::GameSettings>("GameSettings", settings);
    // The builder runs on every load, so each round gets a fresh level set-up object. The scope
    // lets its three options be filled in before start-up acts on them.
    engine::SceneManager::SetBuildList({{"Game_myown", [] {
                                             engine::ConstructionScope scope;
                                             auto* init =
                                                 GameObject::Create("LevelInit")->AddComponent<game::My_LevelInit>();
                                             init->createUI = true;
                                             init->createAudioPlayer = true;
                                             init->showMenuAtStart = "HUD";
                                         }}});
    engine::Ref<kit::UIManager> firstRoundUI;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        engine::Debug::ClearCapture();
        te.loadScene("Game_myown");
        auto screens = engine::FindObjectsOfType<kit::UIManager>(true);
        // If the second round built its own interface next to the surviving one, two would be
        // found here.
        ASSERT_EQ(screens.size(), 1u);
        if (round == 1) firstRoundUI = screens[0];
        EXPECT_EQ(screens[0], firstRoundUI.get()) << "the first round's user interface is reused";
        EXPECT_EQ(engine::Application::targetFrameRate, 30);
        EXPECT_EQ(engine::Time::timeScale, 0.5f);
        EXPECT_TRUE(engine::Debug::Contains("levelini"));
        auto* audio = engine::FindObjectOfType<kit::AudioPlayer>();
        ASSERT_NE(audio, nullptr);
        // At half speed 1.9 s is 0.95 s of game time, just short of the 1 s wait. The further 0.2
        // s brings it to 1.05 s, so the music must have started.
        te.advance(1.9);  // the music waits 1 s of game time: 2 s at half speed
        EXPECT_EQ(audio->currentMusic(), "");
        te.advance(0.2);
        EXPECT_EQ(audio->currentMusic(), "Music");
    }
}

TEST_F(FightSetup, PlayersFight_openingFreeze_stopsWalkingAndTheOpponentButNotAttacks) {
    // The factory calls a member of the fixture, so this blueprint can be spawned only while the
    // fixture exists.
    engine::Resources::RegisterBlueprint("TestFighter", [this] { return makePlayer().root; });
    engine::Resources::RegisterBlueprint(
        "TestRobot", [] { return game::EnemyAIFighter::Build("TestRobot", fightfixture::fighterController()).root; });
    lineUp(1, 0);
    {
        // All three objects are created in one scope, so both spawn points are fully configured
        // before any start-up runs and the freeze finds fighters to hold.
        engine::ConstructionScope scope;
        auto* playerSpawn = GameObject::Create("PlayerSpawn")->AddComponent<PlayerSpawnPoint_myown>();
        playerSpawn->defaultPlayerPrefab = engine::Resources::LoadBlueprint("TestFighter");
        auto* opponentSpawn = GameObject::Create("OpponentSpawn")->AddComponent<Opponentspawnpoint_myown>();
        opponentSpawn->transform().SetPosition({6, 0, 0});
        opponentSpawn->Robot = {engine::Resources::LoadBlueprint("TestRobot")};
        GameObject::Create("PlayersFight")->AddComponent<game::PlayersFight>();
    }
    te.step(2);
    GameObject* player = PlayerSpawnPoint_myown::instance->player.get();
    ASSERT_NE(player, nullptr);
    auto* movement = player->GetComponent<game::My_PlayerMovement>();
    auto* ai = Opponentspawnpoint_myown::Opponent->GetComponent<game::EnemyAI>();
    EXPECT_TRUE(engine::Debug::Contains("chala"));
    EXPECT_FALSE(movement->enabled());
    EXPECT_FALSE(ai->enabled());

    // Pushing the stick for a full second would carry a free fighter well away from x = 0, so
    // staying within 0.01 shows that walking is off.
    stick(+1);
    te.advance(1.0);
    EXPECT_NEAR(player->transform().position().x, 0.0f, 0.01f) << "no walking during the freeze";
    stick(0);
    te.step(1);
    tap(engine::KeyCode::J);
    EXPECT_EQ(player->GetComponent<game::UnitState>()->currentState, game::UNITSTATE::PUNCH);

    // The waits so far come to 4.6 s plus a few frames, and the freeze must still hold. Another
    // 0.5 s passes 5.1 s, where it must be over. The search for "Hunchala" marks the end, as
    // "chala" alone is already in the log.
    te.advance(3.6);
    EXPECT_FALSE(engine::Debug::Contains("Hunchala"));
    te.advance(0.5);
    EXPECT_TRUE(engine::Debug::Contains("Hunchala"));
    EXPECT_TRUE(movement->enabled());
    EXPECT_TRUE(ai->enabled());
    stick(+1);
    te.advance(0.5);
    // Pushing the stick right moves the fighter towards negative x, hence the negative limit.
    EXPECT_LT(player->transform().position().x, -0.5f) << "walking after the freeze";
}

}  // namespace
