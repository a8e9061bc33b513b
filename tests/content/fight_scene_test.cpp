// The fight scene as the game runs it headless: the scene's set-up (fighters, layers, camera), the
// opening freeze, the camera keeping both fighters in view, an unattended fight with the
// autopilot that ends in a fall, with the log lines a reader of the run sees, and the opponent
// of a fight reached without character selection's Continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/BuildList.h"
#include "content/FighterBlueprints.h"
#include "content/Fighters.h"
#include "content/GameSystems.h"
#include "content/harness/Autopilot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "game/CameraFollow.h"
#include "game/DamageObject.h"
#include "game/EnemyAI.h"
#include "game/My_PlayerCombat.h"
#include "game/SelectedFighter.h"
#include "kit/HealthSystem.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class FightScene : public ::testing::Test {
protected:
    FightScene() {
        engine::Input::Reset();
        engine::Random::InitState(5);
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
    }
    ~FightScene() override { engine::Input::Reset(); }

    void load() {
        te.loadScene("Game_myown");
        te.step(1);
        player = GameObject::FindWithTag("Player");
        opponent = GameObject::FindWithTag("Enemy");
    }
    static bool inView(const engine::Camera& camera, Vector3 point) {
        Vector3 v = camera.WorldToViewportPoint(point);
        return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
    }
    static int hp(const GameObject* fighter) { return fighter->GetComponent<kit::HealthSystem>()->CurrentHp; }

    engine::testing::TestEngine te;
    GameObject* player = nullptr;
    GameObject* opponent = nullptr;
};

TEST_F(FightScene, GameMyown_setsUpBothFightersTheCameraAndTheRing) {
    load();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(opponent, nullptr);
    EXPECT_TRUE(engine::Debug::Contains("SelectionPlayer: Player_CaptainVolt(Clone)"));
    EXPECT_TRUE(engine::Debug::Contains("load player here"));
    EXPECT_TRUE(engine::Debug::Contains("chala"));
    EXPECT_EQ(player->layer, engine::LayerMask::NameToLayer("Player"));
    EXPECT_EQ(opponent->layer, engine::LayerMask::NameToLayer("Enemy"));
    // A direct start plays the hero line-up, so the opponent is a robot.
    auto* ai = opponent->GetComponent<game::EnemyAI>();
    ASSERT_NE(ai, nullptr);
    EXPECT_FALSE(ai->enemyName.empty());
    EXPECT_EQ(ai->AttackList.size() > 0, true);

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* follow = camera->GetComponent<game::CameraFollow>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->target.get(), &player->transform());
    // Above the fighters, in front of the ring, looking down at them.
    EXPECT_GT(camera->transform().position().y, 2.0f);
    EXPECT_GT(camera->transform().position().z, 5.0f);
    EXPECT_LT(camera->transform().forward().y, 0.0f);

    // Both stand on the ring's ground.
    int environment = engine::LayerMask::GetMask({"Environment"});
    for (GameObject* f : {player, opponent})
        EXPECT_TRUE(engine::Physics::Raycast(f->transform().position() + Vector3{0, 0.5f, 0}, Vector3::down(), 0.7f,
                                             environment));
}

TEST_F(FightScene, GameMyown_openingFreeze_holdsTheFightersForFiveSeconds) {
    load();
    float playerX = player->transform().position().x, opponentX = opponent->transform().position().x;
    engine::Input::InjectKeyDown(engine::KeyCode::RightArrow);
    te.advance(4.5);
    EXPECT_NEAR(player->transform().position().x, playerX, 0.01f);
    EXPECT_NEAR(opponent->transform().position().x, opponentX, 0.01f);
    EXPECT_FALSE(engine::Debug::Contains("Hunchala"));
    te.advance(1.5);
    EXPECT_TRUE(engine::Debug::Contains("Hunchala"));
    // Released: the fighter walks towards screen right (world -x) and the opponent comes on.
    EXPECT_LT(player->transform().position().x, playerX - 0.5f);
    EXPECT_GT(opponent->transform().position().x, opponentX + 0.1f);
}

TEST_F(FightScene, GameMyown_withTheAutopilot_fightsUntilAFighterFalls) {
    auto* autopilot = te.engine().AddSystem<content::Autopilot>();
    load();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    int framesOutOfView = 0, frames = 0;
    bool fell = false;
    while (engine::Time::timeSinceLevelLoad < 120.0f && !fell) {
        te.step(1);
        fell = !autopilot->falls().empty();
        if (!player || !opponent || hp(player) == 0 || hp(opponent) == 0) continue;
        ++frames;
        for (GameObject* f : {player, opponent})
            for (float height : {0.1f, 1.7f})
                if (!inView(*camera, f->transform().position() + Vector3{0, height, 0})) ++framesOutOfView;
    }
    ASSERT_TRUE(fell) << "no fighter fell within 120 s";
    EXPECT_EQ(framesOutOfView, 0) << "of " << frames << " frames";

    const content::Autopilot::Fall& fall = autopilot->falls().front();
    bool playerFell = hp(player) == 0;
    GameObject* fallen = playerFell ? player : opponent;
    EXPECT_EQ(fall.fighter, content::Autopilot::DisplayNameOf(*fallen));
    EXPECT_GT(fall.seconds, 5.0f);
    char line[96];
    std::snprintf(line, sizeof line, "autopilot: %s fell at %.1f s", fall.fighter.c_str(),
                  static_cast<double>(fall.seconds));
    EXPECT_TRUE(engine::Debug::Contains(line)) << line;
    EXPECT_TRUE(engine::Debug::Contains("Hunchala"));
    if (playerFell) {
        EXPECT_TRUE(engine::Debug::Contains("ded"));
        EXPECT_TRUE(player->GetComponent<game::My_PlayerCombat>()->isDead);
    } else {
        EXPECT_TRUE(opponent->GetComponent<game::EnemyAI>()->isDead);
    }
    // The scene stays after the fall: nobody reloads it yet.
    te.advance(3.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Game_myown");
}

// The selection screen picks the first fighter for keyboard play, so a visit that chooses no
// line-up leaves a fighter picked and no line-up stored; a fight reached from there (the timed
// level, or the fight itself) still gets an opponent, and a line-up already stored is kept.
TEST_F(FightScene, FightWithoutContinue_storesTheHeroLineUpWhenNoneIsStored_andAlwaysHasAnOpponent) {
    struct Case {
        const char* scene;
        int storedSuperheros, storedRobot;  // -1: nothing stored
        int superheros, robot;              // the line-up the fight plays
    };
    const Case cases[] = {
        {"velimGame", -1, -1, 1, 0},
        {"Game_myown", -1, -1, 1, 0},
        {"Game_myown", 1, 1, 1, 0},  // no valid line-up: the heroes' side
        {"Game_myown", 0, 1, 0, 1},  // the robots' side, kept: a hero opponent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.storedSuperheros) + "/" +
                     std::to_string(c.storedRobot));
        engine::PlayerPrefs::DeleteAll();
        te.loadScene("Character_Selection");
        te.step(2);
        ASSERT_TRUE(game::SelectedFighter::fighterTemplate) << "keyboard play picks the first portrait";
        if (c.storedSuperheros >= 0) engine::PlayerPrefs::SetInt("Superheros", c.storedSuperheros);
        if (c.storedRobot >= 0) engine::PlayerPrefs::SetInt("Robot", c.storedRobot);
        te.loadScene(c.scene);
        te.step(2);
        GameObject* enemy = GameObject::FindWithTag("Enemy");
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Superheros"), c.superheros);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Robot"), c.robot);
        const std::string name = content::Autopilot::DisplayNameOf(*enemy);
        const content::FighterDefinition* f = content::FighterOfObjectName(enemy->name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->lineUp, c.superheros == 1 ? content::LineUp::Robots : content::LineUp::SuperHeroes) << name;
    }
}

// Knocked down again and again while already touching a side wall, a fighter stays in the ring
// (a thin wall once let it through, and the fight went on from outside the ropes).
TEST_F(FightScene, GameMyown_knockDownsAgainstTheSideWalls_keepTheOpponentInsideTheRing) {
    load();
    te.advance(5.5);
    auto* ai = opponent->GetComponent<game::EnemyAI>();
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        for (int knockDown = 0; knockDown < 3; ++knockDown) {
            // The player stands on the ring side of the opponent, so each launch goes outwards.
            const Vector3 atWall{side * 5.3f, 0, 0};  // pressed against the wall, as hits leave it
            opponent->transform().SetPosition(atWall);
            player->transform().SetPosition(atWall - Vector3{side * 0.9f, 0, 0});
            auto blow = std::make_shared<game::DamageObject>(1, player);
            blow->knockDown = true;
            blow->DefenceOverride = true;
            ai->Hit(blow);
            ASSERT_EQ(ai->enemyState, game::UNITSTATE::KNOCKDOWN) << "knock-down " << knockDown;
            float widest = 0;
            for (int frame = 0; frame < 300; ++frame) {
                te.step(1);
                widest = std::max(widest, std::fabs(opponent->transform().position().x));
            }
            EXPECT_LT(widest, 5.5f) << "knock-down " << knockDown;
        }
    }
}

}  // namespace
