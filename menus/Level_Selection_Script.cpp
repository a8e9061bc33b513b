/*
 * Runs the level selection from one stored number, the count of open levels. Start corrects that
 * number, hides the locks it covers and applies the settings. A tap on an open level passes
 * through LoadLevel, a delayed Timer, the bar filled by Update and a short coroutine that changes
 * the scene. UnlockedLevels and UnlockAfter are static and work on the stored number alone, so
 * they need no selection screen; a screen already started keeps the count it read in Start.
 */
#include "menus/Level_Selection_Script.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/StaticVariables.h"
#include "menus/MenuAudio.h"
#include "menus/Singleton_Cls.h"

namespace menus {

namespace {
constexpr const char* kUnlockedKey = "Level_To_Load";
constexpr int kLevels = 10;
}  // namespace

void Level_Selection_Script::storeSettings() {
    const Singleton_Cls& settings = Singleton_Cls::Instance();
    // A quality level is stored only once the player has chosen one: storing the holder's
    // default would turn the measured level into Low on the next visit.
    if (engine::PlayerPrefs::HasKey("Quality_Integer"))
        engine::PlayerPrefs::SetInt("Quality_Integer", settings.quality_Integer);
    engine::PlayerPrefs::SetInt("Sound_Value", settings.Sound_Mode);
}

int Level_Selection_Script::UnlockedLevels() {
    // A count that was never stored reads as 0 and comes out as 1, so the first level is open from
    // the beginning; anything above 10 comes out as 10.
    return std::clamp(engine::PlayerPrefs::GetInt(kUnlockedKey), 1, kLevels);
}

bool Level_Selection_Script::UnlockAfter(int level) {
    // With three levels open, winning level 3 stores 4 and returns true. Winning level 2 again
    // returns false, so a replay never lowers the count, and winning level 10 has nothing further
    // to open.
    if (level < 1 || level >= kLevels || UnlockedLevels() > level) return false;
    engine::PlayerPrefs::SetInt(kUnlockedKey, level + 1);
    // Written out at once, so the new level is kept even if the app is killed before it can quit
    // normally.
    engine::PlayerPrefs::Save();
    return true;
}

void Level_Selection_Script::Start() {
    engine::Time::timeScale = 1.0f;
    yes_Load_Level = false;
    engine::AudioListener::volume = 1.0f;
    audio_Obj = MenuAudio::Find();
    if (audio_Obj) audio_Obj->PlayMusic();
    engine::AudioListener::volume = 1.0f;

    // Read before the corrections below, so it holds 0 on a first visit.
    LoadLevel_PP_Value = engine::PlayerPrefs::GetInt("Level_To_Load");
    storeSettings();
    const Singleton_Cls& settings = Singleton_Cls::Instance();
    // Until the player has chosen a quality, the level already in force is left alone.
    if (engine::PlayerPrefs::HasKey("Quality_Integer"))
        engine::QualitySettings::SetQualityLevel(settings.quality_Integer, true);
    engine::Debug::Log("Level Slection Quality Vlaue" + std::to_string(engine::QualitySettings::GetQualityLevel()));

    // The stored number itself is corrected, not just the copy: 0 becomes 1 and 11 becomes 10.
    if (engine::PlayerPrefs::GetInt("Level_To_Load") == 0) engine::PlayerPrefs::SetInt("Level_To_Load", 1);
    if (engine::PlayerPrefs::GetInt("Level_To_Load") == 11) engine::PlayerPrefs::SetInt("Level_To_Load", 10);

    const int unlocked = engine::PlayerPrefs::GetInt("Level_To_Load");
    // Levels count from 1 and the list from 0, so a count of 3 hides locks 0, 1 and 2. The second
    // bound allows for a scene with fewer locks than levels.
    for (int i = 0; i < unlocked && i < static_cast<int>(Locks.size()); ++i)
        if (Locks[static_cast<std::size_t>(i)]) Locks[static_cast<std::size_t>(i)]->SetActive(false);
    for (std::size_t i = 0; i < Level_Buttons.size(); ++i)
        if (engine::GameObject* go = Level_Buttons[i].get())
            if (auto* button = go->GetComponent<engine::Button>())
                // A locked level still answers a tap: LoadLevel says how to open it.
                button->interactable = true;
    unlocked_ = unlocked;
    if (lockedNotice) lockedNotice->SetActive(false);

    if (Loading_Bar) Loading_Bar->SetFillAmount(0.0f);
    if (Loading_Image) Loading_Image->SetActive(false);
    // Mode 0 is full volume and 1 is silence; any other value keeps the full volume set above.
    if (settings.Sound_Mode == 0) engine::AudioListener::volume = 1.0f;
    if (settings.Sound_Mode == 1) engine::AudioListener::volume = 0.0f;
}

void Level_Selection_Script::LoadLevel(std::int32_t x) {
    // The three tests cover the whole way out in turn: the wait for Timer, the filling bar and the
    // scene change. A second tap in that time cannot replace the chosen level or start another
    // load.
    if (leaving_ || yes_Load_Level || IsInvoking("Timer")) return;
    if (x > unlocked_) {
        if (audio_Obj) audio_Obj->PlayClick();
        if (lockedNotice) {
            lockedNotice->SetActive(true);
            // With three levels open, a tap on level 5 reads "Level 5 is locked: clear level 3 to
            // open the next."
            if (auto* text = lockedNotice->GetComponentInChildren<engine::Text>())
                text->text = "Level " + std::to_string(x) + " is locked: clear level " + std::to_string(unlocked_) +
                             " to open the next.";
            // The earlier hide is cancelled so that each tap gets its full time: after taps at 0
            // and 2 seconds the notice goes at 4.5, not at 2.5.
            CancelInvoke("HideNotice");
            Invoke("HideNotice", 2.5f, [this] {
                if (lockedNotice) lockedNotice->SetActive(false);
            });
        }
        engine::Debug::Log("Level " + std::to_string(x) + " is locked");
        return;
    }
    if (audio_Obj) {
        audio_Obj->PlayClick();
        audio_Obj->StopMusic();
        audio_Obj->PlayLoading();
    }
    if (Loading_Image) Loading_Image->SetActive(true);
    // The chosen number is handed to the next scene through this static.
    game::StaticVariables::MaxLevels = x;
    Invoke("Timer", 4.0f, [this] { Timer(); });
    storeSettings();
}

void Level_Selection_Script::Timer() { yes_Load_Level = true; }

void Level_Selection_Script::Update() {
    // The step is per frame, not per second: 100 frames take about 1.7 seconds at 60 frames a
    // second and 3.3 at 30. Loading_Bar must be set, since its fill is what starts the scene
    // change.
    if (yes_Load_Level && Loading_Bar) Loading_Bar->SetFillAmount(Loading_Bar->fillAmount() + 0.01f);
    // A hundred steps of 0.01 do not add up to exactly 1 in floats; the bar is full when the
    // last step would reach it.
    if (Loading_Bar && yes_Load_Level && Loading_Bar->fillAmount() >= 1.0f - 0.0001f) {
        Loading_Bar->SetFillAmount(1.0f);
        // Stops the filling, while leaving_ keeps LoadLevel closed until the scene is gone.
        yes_Load_Level = false;
        if (!leaving_) {
            leaving_ = true;
            StartCoroutine(Move_To_Game_Play(), "Move_To_Game_Play");
        }
    }
}

engine::Routine Level_Selection_Script::Move_To_Game_Play() {
    // Leaves the full bar on screen for a moment before the scene changes.
    co_await engine::WaitForSeconds{0.1f};
    engine::SceneManager::LoadScene("velimGame");
}

void Level_Selection_Script::Back_Button_Pressed() {
    storeSettings();
    if (audio_Obj) audio_Obj->PlayClick();
    engine::SceneManager::LoadScene("Mode_Selection_Scene");
}

void Level_Selection_Script::logQuit() {
    storeSettings();
    const Singleton_Cls& settings = Singleton_Cls::Instance();
    engine::Debug::Log("Level Selection Quiting Game");
    engine::Debug::Log("Quality_Integer" + std::to_string(settings.quality_Integer));
    engine::Debug::Log("Sound_Value" + std::to_string(settings.Sound_Mode));
}

// The argument is ignored, so the settings are stored on resuming as well as on pausing.
void Level_Selection_Script::OnApplicationPause(bool) { logQuit(); }
void Level_Selection_Script::OnApplicationQuit() { logQuit(); }

}  // namespace menus
