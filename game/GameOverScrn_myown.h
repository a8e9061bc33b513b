// The failure screen "GameOver": a punch, a kick, a tap or Return restarts the fight scene, once
// however often the player taps until the scene has reloaded.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/FighterInput.h"
#include "game/INPUTACTION.h"
#include "kit/UIFader.h"

namespace game {

class GameOverScrn_myown : public engine::MonoBehaviour {
public:
    engine::Ref<kit::UIFader> fader;
    bool restartInProgress = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InputEvent(INPUTACTION action);
    void RestartLevel();
    void RestartScene();

private:
    FighterInput input_;
};

}  // namespace game
