/*
 * Counts a level's time down and freezes the game when it runs out. Start arms the time-up and
 * picks the limit, then Update takes off the frame's time and redraws the clock. The remaining
 * time is static, so it is shared and outlives the object.
 */
#include "menus/MainScript.h"

#include <array>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/StaticVariables.h"

namespace menus {

namespace {
// Level 7 has the same limit as level 4.
constexpr std::array<float, 10> kLevelSeconds{110, 120, 135, 140, 145, 150, 140, 160, 165, 170};
}  // namespace

void MainScript::Start() {
    engine::AudioListener::volume = 1.0f;
    Time_Addi_Stopper = true;
    if (Time_Up) Time_Up->SetActive(false);
    engine::Time::timeScale = 1.0f;
    InitializeLevel();
}

void MainScript::InitializeLevel() {
    const int level = game::StaticVariables::MaxLevels;
    // Levels start at 1 and the table at 0: level 3 reads index 2 and gets 135 seconds.
    if (level >= 1 && level <= 10) targetTime = kLevelSeconds[static_cast<std::size_t>(level - 1)];
}

void MainScript::Update() {
    if (untimed) {
        if (TimeText) TimeText->text = "FREE";
        return;
    }
    // An empty function counts as running, so the clock also works with no callback set.
    if (running && !running()) {
        if (TimeText) TimeText->text = ToHourseMinutesSeconds(targetTime);
        return;
    }
    targetTime -= engine::Time::deltaTime;
    if (TimeText) TimeText->text = ToHourseMinutesSeconds(targetTime);
    // The flag is cleared below, so later frames at or under zero do not repeat the time-up.
    if (targetTime <= 0.0f && Time_Addi_Stopper) {
        targetTime = 0.0f;
        if (TimeText) TimeText->text = ToHourseMinutesSeconds(targetTime);
        if (Time_Up) Time_Up->SetActive(true);
        if (ChotaRCC) ChotaRCC->SetActive(false);
        if (pause_Button) pause_Button->SetActive(false);
        Time_Addi_Stopper = false;
        engine::AudioListener::volume = 0.0f;
        // Volume and time scale are global and stay at 0 until something restores them, as Start
        // does.
        engine::Time::timeScale = 0.0f;
        if (onTimeUp) onTimeUp();
    }
}

std::string MainScript::ToHourseMinutesSeconds(float seconds) {
    // Past the time-up the clock keeps counting below zero; it shows 00 : 00 then.
    const int s = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    // 135 seconds gives 135 / 60 = 2 and 135 % 60 = 15, shown as "02 : 15".
    return ToDualDigit(s / 60) + " : " + ToDualDigit(s % 60);
}

std::string MainScript::ToDualDigit(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace menus
