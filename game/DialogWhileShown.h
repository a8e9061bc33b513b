// Makes a scene's own panel one of the game's dialogs while it is shown: the back key does not
// open the paused dialog under it (the timed level's end panel answers the back key itself).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/DialogState.h"

namespace game {

class DialogWhileShown : public engine::MonoBehaviour {
public:
    void OnEnable() override { DialogState::dialogUp = true; }
    void OnDisable() override { DialogState::dialogUp = false; }
};

}  // namespace game
