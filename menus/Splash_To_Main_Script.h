// The second flow's splash: restores the player's quality and sound settings, then opens
// "Main_Menu_Scene" after 3 seconds of game time.
#pragma once

#include "engine/core/Behaviour.h"

namespace menus {

class Splash_To_Main_Script : public engine::MonoBehaviour {
public:
    void Start() override;

private:
    engine::Routine ToMainMenu();
};

}  // namespace menus
