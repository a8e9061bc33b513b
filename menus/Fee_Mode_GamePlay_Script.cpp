/*
 * Restores normal speed, since a time scale outlives the scene that set it, and then plays music
 * if a MenuAudio is found.
 */
#include "menus/Fee_Mode_GamePlay_Script.h"

#include "engine/core/Time.h"
#include "menus/MenuAudio.h"

namespace menus {

void Fee_Mode_GamePlay_Script::Start() {
    engine::Time::timeScale = 1.0f;
    audio_Obj = MenuAudio::Find();
    if (audio_Obj) audio_Obj->PlayMusic();
}

}  // namespace menus
