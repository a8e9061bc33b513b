/*
 * Leads from mode selection to the next scene by name. Start looks up the menu audio once for the
 * button handlers, which still change the scene when it is null.
 */
#include "menus/Mode_Selection_Script.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/StaticVariables.h"
#include "menus/MenuAudio.h"

namespace menus {

void Mode_Selection_Script::Start() {
    // Time scale and volume are global: the time-up in MainScript leaves both at 0, which would
    // carry over into this menu.
    engine::Time::timeScale = 1.0f;
    engine::AudioListener::volume = 1.0f;
    audio_Obj = MenuAudio::Find();
    if (game::StaticVariables::soundsEnabled && audio_Obj) audio_Obj->PlayMusic();
}

void Mode_Selection_Script::Level_Mode_Pressed() {
    if (audio_Obj) audio_Obj->PlayClick();
    engine::SceneManager::LoadScene("Level_Selection_Scene");
}

void Mode_Selection_Script::Free_Mode_Pressed() {
    if (audio_Obj) audio_Obj->PlayClick();
    engine::SceneManager::LoadScene("Free_Mode_Selection");
}

void Mode_Selection_Script::Back_Button_Pressed() {
    if (audio_Obj) audio_Obj->PlayClick();
    engine::SceneManager::LoadScene("Main_Menu_Scene");
}

}  // namespace menus
