// The second flow screen by screen: the splash restoring the settings, level selection's locks,
// stored values and loading bar, and the timed level's clock, time-up, mission dialog and
// commercial break.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/StaticVariables.h"
#include "kit/HealthSystem.h"
#include "menus/MainScript.h"
#include "menus/Singleton_Cls.h"
#include "menus/startmission.h"
#include "tests/menus/MenuFixture.h"

namespace {

using menus::MainScript;
using menus::Singleton_Cls;

// Runs the splash, level selection and timed level scenes in simulated time, and checks the level
// clock's table and text without a scene. Input reaches the screens through stored preferences and
// shared state: Singleton_Cls for sound and quality, StaticVariables::MaxLevels for the level,
// MainScript::targetTime for the seconds left. Tests mostly set these before open(), because the
// screens act on them as they start. Delays are checked from both sides, once just before they are
// due and once just after.
class SecondFlow : public menus_test::MenuFixture {
protected:
    static bool interactable(int level) {
        return engine::UI::Find("Level" + std::to_string(level))->GetComponent<engine::Button>()->interactable;
    }
};

TEST_F(SecondFlow, splash_restoresSettingsThenMenuAfterThreeSeconds) {
    engine::PlayerPrefs::SetInt("Quality_Integer", 2);
    engine::PlayerPrefs::SetInt("Sound_Value", 1);
    open("Splash");
    EXPECT_EQ(Singleton_Cls::Instance().quality_Integer, 2);
    EXPECT_EQ(Singleton_Cls::Instance().Sound_Mode, 1);
    EXPECT_TRUE(engine::Debug::Contains("Quality Integer = 2"));
    // Still on the splash at 2.8 seconds and gone by 3.2, which brackets the three-second wait
    // without depending on the exact frame.
    te.advance(2.8);
    EXPECT_EQ(active(), "Splash");
    te.advance(0.4);
    EXPECT_EQ(active(), "Main_Menu_Scene");
}

// One starting state of the store. With stored false the key stays absent and storedValue is
// ignored; expectedStored is also the highest level without a lock.
struct LockCase {
    const char* name;
    bool stored;
    int storedValue;
    int expectedStored;
};

class LevelLocks : public SecondFlow, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelLocks, start_unlocksStoredLevelsOnly) {
    const LockCase& c = GetParam();
    if (c.stored) engine::PlayerPrefs::SetInt("Level_To_Load", c.storedValue);
    open("Level_Selection_Scene");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level_To_Load"), c.expectedStored);
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(interactable(level)) << "a locked level still answers a tap";
        // With 3 stored, Lock1 to Lock3 are hidden and Lock4 to Lock10 show.
        EXPECT_EQ(engine::UI::Find("Lock" + std::to_string(level))->activeSelf(), level > c.expectedStored);
    }
    EXPECT_FALSE(visible("Loading_Image"));
}

// Opening the screen also corrects the store: a missing value becomes 1, and 11, one past the last
// level, becomes 10.
INSTANTIATE_TEST_SUITE_P(Cases, LevelLocks,
                         ::testing::Values(LockCase{"firstVisit", false, 0, 1}, LockCase{"three", true, 3, 3},
                                           LockCase{"elevenLoweredToTen", true, 11, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondFlow, levelSelection_soundOffSilences_lockedLevelSaysSo_qualityOnlyWhenChosen) {
    Singleton_Cls::Instance().Sound_Mode = 1;
    Singleton_Cls::Instance().quality_Integer = 1;
    open("Level_Selection_Scene");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound_Value"), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Quality_Integer")) << "no level was chosen: none is stored";

    // With nothing stored only level 1 is open, so level 2 is the lowest locked one.
    EXPECT_EQ(engine::UI::Click("Level2"), engine::ClickOutcome::Clicked);
    te.step();
    EXPECT_TRUE(visible("LockedNotice"));
    EXPECT_NE(engine::UI::TextOf("LockedNotice").value_or("").find("locked"), std::string::npos);
    EXPECT_FALSE(visible("Loading_Image"));
    te.advance(3.0);
    EXPECT_FALSE(visible("LockedNotice"));
}

// What is kept is the key, not its number: once a quality is stored, opening the screen overwrites
// it with the current setting, here 0 with 1.
TEST_F(SecondFlow, levelSelection_storedQualityIsKept) {
    engine::PlayerPrefs::SetInt("Quality_Integer", 0);
    Singleton_Cls::Instance().quality_Integer = 1;
    open("Level_Selection_Scene");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Quality_Integer"), 1);
}

TEST_F(SecondFlow, chooseLevel_loadingBarFillsAfterFourSecondsThenTimedLevel) {
    // Level 7 has to be open, or the tap would only bring up the locked notice.
    engine::PlayerPrefs::SetInt("Level_To_Load", 7);
    open("Level_Selection_Scene");
    tap("Level7");
    EXPECT_EQ(game::StaticVariables::MaxLevels, 7);
    EXPECT_TRUE(visible("Loading_Image"));
    auto* bar = engine::UI::Find("Loading_Bar")->GetComponent<engine::Image>();
    te.advance(3.9);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    te.advance(0.2);
    EXPECT_GT(bar->fillAmount(), 0.0f);
    // Counting starts about six frames into the filling, so roughly 100 of the 106 frames remain,
    // and the limits of 95 and 112 leave some slack. The cap of 400 makes the test fail rather
    // than hang if the scene never changes.
    int frames = 0;
    while (active() == "Level_Selection_Scene" && frames < 400) {
        te.step();
        ++frames;
    }
    EXPECT_EQ(active(), "velimGame");
    // A hundred frames of filling and a tenth of a second (six frames) before leaving.
    EXPECT_GE(frames, 95);
    EXPECT_LE(frames, 112);
}

TEST_F(SecondFlow, back_storesSettingsAndReturnsToModeSelection) {
    Singleton_Cls::Instance().quality_Integer = 2;
    open("Level_Selection_Scene");
    // Changed after the screen has opened, so the stored 0 can only come from the back button.
    Singleton_Cls::Instance().quality_Integer = 0;
    tap("LevelBack");
    te.step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Quality_Integer"), 0);
    EXPECT_EQ(active(), "Mode_Selection_Scene");
    tap("FreeMode");
    te.step();
    EXPECT_EQ(active(), "Free_Mode_Selection");
}

TEST(TimedLevelClock, levelTable_andFormat) {
    // Seconds per level, level 1 first. The limits do not rise steadily: level 7 has 140, less
    // than level 6 with 150.
    const float expected[] = {110, 120, 135, 140, 145, 150, 140, 160, 165, 170};
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        game::StaticVariables::MaxLevels = level;
        // Reset for each level, so one that sets no time fails instead of passing on the previous
        // level's value.
        MainScript::targetTime = -1;
        MainScript clock;
        clock.InitializeLevel();
        EXPECT_FLOAT_EQ(MainScript::targetTime, expected[level - 1]);
    }
    // A level outside the table leaves targetTime as it was.
    game::StaticVariables::MaxLevels = 11;
    MainScript::targetTime = 42;
    MainScript().InitializeLevel();
    EXPECT_FLOAT_EQ(MainScript::targetTime, 42);

    // Fractions are cut off, not rounded: 75.9 is one minute and 15.9 seconds, shown as 15.
    EXPECT_EQ(MainScript::ToHourseMinutesSeconds(75.9f), "01 : 15");
    EXPECT_EQ(MainScript::ToHourseMinutesSeconds(140.0f), "02 : 20");
    EXPECT_EQ(MainScript::ToHourseMinutesSeconds(9.5f), "00 : 09");
    EXPECT_EQ(MainScript::ToDualDigit(10), "10");
}

TEST_F(SecondFlow, timedLevel_countsDownThenTimeUpStopsAndMutes) {
    game::StaticVariables::MaxLevels = 1;
    open("velimGame");
    // The player stands still; only the clock may end this level.
    engine::GameObject::FindWithTag("Player")->GetComponent<kit::HealthSystem>()->invulnerable = true;
    // Nothing moves behind the mission card.
    te.advance(20.0);
    EXPECT_EQ(engine::UI::TextOf("TimeText").value_or(""), "01 : 50");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    tap("MissionStart");
    // Level 1 has 110 seconds; 34.5 of them leave 75.5, shown as 01 : 15.
    te.advance(34.5);
    EXPECT_EQ(engine::UI::TextOf("TimeText").value_or(""), "01 : 15");
    EXPECT_FALSE(visible("TimeUpRetry"));
    // Brings the running time to 110.5 seconds, just past the limit.
    te.advance(76.0);
    EXPECT_TRUE(visible("TimeUpRetry"));
    EXPECT_EQ(engine::UI::TextOf("TimeText").value_or(""), "00 : 00");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.0f);
    tap("TimeUpMenu");
    te.step();
    EXPECT_EQ(active(), "Main_Menu_Scene");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(SecondFlow, timedLevel_beatenOpponentReplacedPlayerFallEndsTheLevel) {
    // Level 10 has the longest clock, 170 seconds, so time cannot run out during this test.
    game::StaticVariables::MaxLevels = 10;
    open("velimGame");
    te.advance(2.6);
    tap("MissionStart");
    te.step(2);
    engine::GameObject* first = game::Opponentspawnpoint_myown::Opponent.get();
    ASSERT_NE(first, nullptr);
    first->GetComponent<kit::HealthSystem>()->SubstractHealth(1000);
    te.advance(3.5);
    engine::GameObject* second = game::Opponentspawnpoint_myown::Opponent.get();
    ASSERT_NE(second, nullptr);
    // By now the first opponent may be gone, so its pointer is only compared and not followed.
    EXPECT_NE(second, first);
    EXPECT_GT(second->GetComponent<kit::HealthSystem>()->CurrentHp, 0);
    EXPECT_EQ(engine::UI::TextOf("WaveText").value_or(""), "Beaten: 1");
    EXPECT_EQ(active(), "velimGame");

    engine::GameObject::FindWithTag("Player")->GetComponent<kit::HealthSystem>()->SubstractHealth(1000);
    te.step(2);
    EXPECT_EQ(engine::UI::TextOf("TimeUpTitle").value_or(""), "KNOCKED OUT!");
    EXPECT_TRUE(visible("TimeUpRetry"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    // The end panel waits for the player: ten more seconds do not leave the scene.
    te.advance(10.0);
    EXPECT_EQ(active(), "velimGame");
}

TEST_F(SecondFlow, timedLevel_missionDialogThenCommercialBreakCountsDownAndResumes) {
    game::StaticVariables::MaxLevels = 1;
    menus::startmission::again = true;  // left over from a dialog of an earlier level
    open("velimGame");
    // The player must survive nearly three minutes of fighting for the break to come.
    engine::GameObject::FindWithTag("Player")->GetComponent<kit::HealthSystem>()->invulnerable = true;
    te.advance(2.3);
    EXPECT_TRUE(menus::startmission::again) << "the mission card counts as a dialog";
    EXPECT_FALSE(visible("MissionStart"));
    te.advance(0.4);
    EXPECT_TRUE(visible("MissionStart"));
    tap("MissionStart");
    te.step(2);
    EXPECT_FALSE(menus::startmission::again) << "the level's back key must answer again";
    EXPECT_FALSE(visible("MissionDialog"));
    EXPECT_TRUE(menus::startmission::isMissionStarted);

    // Set after the scene has opened, because opening it gives level 1 its own 110 seconds, which
    // would run out before the break.
    MainScript::targetTime = 1000;  // a clock long enough to reach the break
    // The break is due between 173.5 and 174.5 seconds after this point.
    te.advance(173.5);
    EXPECT_FALSE(visible("ComercialCountdown"));
    te.advance(1.0);
    EXPECT_TRUE(visible("ComercialCountdown"));
    EXPECT_EQ(engine::UI::TextOf("ComercialCountdown").value_or(""), "Time remaining to load the comercial 00:05");
    EXPECT_FALSE(visible("ComercialResume"));
    // Outlasts the five-second countdown; the resume button appears only once that is over.
    te.advance(6.0);
    EXPECT_TRUE(visible("ComercialResume"));
    tap("ComercialResume");
    EXPECT_FALSE(visible("ComercialPanel"));
    EXPECT_FALSE(visible("ComercialCountdown"));
    EXPECT_EQ(active(), "velimGame");
}

}  // namespace
