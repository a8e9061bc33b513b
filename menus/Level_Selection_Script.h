// The second flow's level selection: ten level buttons, those beyond the unlocked count locked;
// choosing one shows the loading panel, fills the bar over 100 frames after 4 seconds and opens
// "velimGame". A locked level says how to open it when tapped. The quality and sound settings
// are stored on every way out (the quality only once the player has chosen one).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace menus {

class MenuAudio;

class Level_Selection_Script : public engine::MonoBehaviour {
public:
    MenuAudio* audio_Obj = nullptr;
    std::vector<engine::Ref<engine::GameObject>> Level_Buttons;
    std::vector<engine::Ref<engine::GameObject>> Locks;
    engine::Ref<engine::GameObject> Loading_Image;
    engine::Ref<engine::GameObject> Loading_Background;
    engine::Ref<engine::Image> Loading_Bar;
    std::int32_t LoadLevel_PP_Value = 0;
    bool yes_Load_Level = false;
    // Shown for a moment when a locked level is tapped (its first text says which).
    engine::Ref<engine::GameObject> lockedNotice;

    // The number of open levels (1..10) and, after level `level` is won, opening the next one;
    // true when that opened a level.
    static int UnlockedLevels();
    static bool UnlockAfter(int level);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void LoadLevel(std::int32_t x);
    void Back_Button_Pressed();
    void Timer();

private:
    engine::Routine Move_To_Game_Play();
    void storeSettings();
    void logQuit();
    bool leaving_ = false;
    int unlocked_ = 1;
};

}  // namespace menus
