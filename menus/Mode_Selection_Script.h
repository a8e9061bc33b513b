// The second flow's mode selection: level mode, free mode, or back to "Main_Menu_Scene".
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace menus {

class MenuAudio;

class Mode_Selection_Script : public engine::MonoBehaviour {
public:
    MenuAudio* audio_Obj = nullptr;

    void Start() override;
    void Level_Mode_Pressed();
    void Free_Mode_Pressed();
    void Back_Button_Pressed();
};

}  // namespace menus
