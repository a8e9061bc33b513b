// The timed level on the real scene, pressed through the pointer: nothing moves behind the
// mission card until START, and a level is won by beating an opponent before the clock runs out,
// which opens the next level for NEXT LEVEL and for level selection; a lost level opens nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/StaticVariables.h"
#include "kit/HealthSystem.h"
#include "menus/MainScript.h"
#include "tests/menus/MenuFixture.h"

namespace {

using engine::GameObject;

class TimedLevel : public menus_test::MenuFixture {
protected:
    TimedLevel() { engine::Input::Reset(); }
    ~TimedLevel() override { engine::Input::Reset(); }

    // A tap through the pointer: the press in the next frame, the release in the one after.
    void press(const std::string& name) {
        ASSERT_TRUE(engine::UI::Tap(name)) << name << " is not on screen";
        te.step(3);
    }
    void startLevel(int level) {
        game::StaticVariables::MaxLevels = level;
        open("velimGame");
        te.advance(3.0);  // the mission card is up
        press("MissionStart");
    }
    static GameObject* player() { return GameObject::FindWithTag("Player"); }
    static kit::HealthSystem* healthOf(GameObject* fighter) { return fighter->GetComponent<kit::HealthSystem>(); }
    static std::string clock() { return engine::UI::TextOf("TimeText").value_or(""); }
    static std::string endTitle() { return engine::UI::TextOf("TimeUpTitle").value_or(""); }
};

TEST_F(TimedLevel, idleBehindTheMissionCard_theClockStands_theFightersStayPut_noKnockOut) {
    game::StaticVariables::MaxLevels = 1;
    open("velimGame");
    te.advance(1.0);
    GameObject* opponent = game::Opponentspawnpoint_myown::Opponent.get();
    ASSERT_NE(player(), nullptr);
    ASSERT_NE(opponent, nullptr);
    const engine::Vector3 playerAt = player()->transform().position();
    const engine::Vector3 opponentAt = opponent->transform().position();

    te.advance(30.0);
    EXPECT_TRUE(visible("MissionStart"));
    EXPECT_EQ(clock(), "01 : 50");
    EXPECT_EQ(healthOf(player())->CurrentHp, healthOf(player())->MaxHp);
    EXPECT_LT((player()->transform().position() - playerAt).magnitude(), 0.01f);
    ASSERT_EQ(game::Opponentspawnpoint_myown::Opponent.get(), opponent);
    EXPECT_LT((opponent->transform().position() - opponentAt).magnitude(), 0.01f);
    EXPECT_FALSE(visible("Time_Up"));
    EXPECT_NE(endTitle(), "KNOCKED OUT!");
    // One clock: the fight's round clock and scores are not shown over the level.
    EXPECT_FALSE(visible("ClockBackground"));
    EXPECT_FALSE(visible("Scores"));

    // START lets the level run: its clock counts and the opponent comes for the player.
    press("MissionStart");
    te.advance(8.5);
    EXPECT_FALSE(visible("MissionDialog"));
    EXPECT_EQ(clock(), "01 : 41");
    EXPECT_GT((opponent->transform().position() - opponentAt).magnitude(), 0.5f);
}

// How a level ends, and whether the next one opens. Level 1 is open from the start.
struct EndCase {
    const char* name;
    int beaten;       // opponents beaten before the end
    bool knockedOut;  // the player falls instead of the clock running out
    const char* title;
    bool unlocks;
};

class TimedLevelEnd : public TimedLevel, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TimedLevelEnd, onlyAWonLevelStoresTheNextAsOpen) {
    const EndCase& c = GetParam();
    startLevel(1);
    GameObject* fighter = player();
    ASSERT_TRUE(visible("PauseButton"));
    // The player's fall is the fixture's to decide.
    healthOf(fighter)->invulnerable = !c.knockedOut;
    for (int i = 0; i < c.beaten; ++i) {
        GameObject* opponent = game::Opponentspawnpoint_myown::Opponent.get();
        ASSERT_NE(opponent, nullptr);
        healthOf(opponent)->SubstractHealth(100000);
        te.advance(4.0);  // the next opponent is in
    }
    if (c.knockedOut) {
        healthOf(fighter)->SubstractHealth(100000);
        te.step(3);
    } else {
        menus::MainScript::targetTime = 2.0f;
        te.advance(3.0);
    }
    ASSERT_TRUE(visible("Time_Up"));
    EXPECT_EQ(endTitle(), c.title);
    // Only the end panel is left over the arena.
    EXPECT_FALSE(fighter->activeInHierarchy());
    EXPECT_FALSE(visible("PauseButton"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level_To_Load"), c.unlocks ? 2 : 0);
    EXPECT_EQ(visible("TimeUpNext"), c.unlocks);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedLevelEnd,
                         ::testing::Values(EndCase{"wonOnTheClock", 1, false, "LEVEL 1 CLEARED!", true},
                                           EndCase{"noneBeaten", 0, false, "TIME UP!", false},
                                           EndCase{"knockedOutAfterABeaten", 1, true, "KNOCKED OUT!", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedLevel, wonLevel_nextLevelLoadsLevelTwo_andLevelSelectionOpensIt) {
    startLevel(1);
    healthOf(player())->invulnerable = true;
    healthOf(game::Opponentspawnpoint_myown::Opponent.get())->SubstractHealth(100000);
    te.advance(4.0);
    menus::MainScript::targetTime = 1.0f;
    te.advance(2.0);
    ASSERT_EQ(endTitle(), "LEVEL 1 CLEARED!");

    press("TimeUpNext");
    te.advance(1.0);
    EXPECT_EQ(active(), "velimGame");
    EXPECT_EQ(game::StaticVariables::MaxLevels, 2);
    EXPECT_FALSE(visible("Time_Up"));
    EXPECT_EQ(clock(), "02 : 00") << "level 2's time limit";

    open("Level_Selection_Scene");
    EXPECT_FALSE(engine::UI::Find("Lock2")->activeSelf());
    EXPECT_TRUE(engine::UI::Find("Lock3")->activeSelf());
    press("Level3");
    EXPECT_TRUE(visible("LockedNotice"));
    EXPECT_FALSE(visible("Loading_Image"));
    te.advance(3.0);
    press("Level2");
    EXPECT_FALSE(visible("LockedNotice"));
    EXPECT_TRUE(visible("Loading_Image"));
    EXPECT_EQ(game::StaticVariables::MaxLevels, 2);
}

// The end panel answers the back key with its MENU; the fight's paused card does not open under it
// and ride along into the menu.
TEST_F(TimedLevel, endPanel_backKeyLeavesForTheMenu_withoutOpeningThePausedCard) {
    startLevel(1);
    healthOf(player())->SubstractHealth(100000);
    te.step(3);
    ASSERT_TRUE(visible("Time_Up"));
    engine::Input::InjectKeyTap(engine::KeyCode::Escape);
    te.step(3);
    EXPECT_FALSE(visible("Paused"));
    te.advance(1.0);
    EXPECT_EQ(active(), "Main_Menu_Scene");
    EXPECT_FALSE(visible("Paused"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
