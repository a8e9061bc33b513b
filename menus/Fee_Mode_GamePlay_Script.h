// The free-mode scene's start: normal speed and the menu music.
#pragma once

#include "engine/core/Behaviour.h"

namespace menus {

class MenuAudio;

class Fee_Mode_GamePlay_Script : public engine::MonoBehaviour {
public:
    MenuAudio* audio_Obj = nullptr;

    void Start() override;
};

}  // namespace menus
