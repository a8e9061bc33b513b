// The failure screen "GameOver": a punch, a kick, a tap or Return restarts the fight scene, once
// however often the player taps until the scene has reloaded. Taps on the screen's own buttons
// and ad panels (`keepOut`) do what those say instead, and the back key leaves by `onBack`; while
// the screen is up it counts as a dialog, so the back key does not pause the fight under it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/FighterInput.h"
#include "game/INPUTACTION.h"
#include "kit/UIFader.h"

namespace game {

class GameOverScrn_myown : public engine::MonoBehaviour {
public:
    engine::Ref<kit::UIFader> fader;
    bool restartInProgress = false;
    // Objects a tap on which does not restart (while they are active).
    std::vector<engine::Ref<engine::GameObject>> keepOut;
    std::function<void()> onBack;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InputEvent(INPUTACTION action);
    void RestartLevel();
    void RestartScene();

private:
    bool inKeepOut(engine::Vector2 point) const;
    FighterInput input_;
};

}  // namespace game
