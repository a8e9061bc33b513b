// The fight user interface's panel handlers: pause, resume, restart, home, next, the mid-fight
// fighter selection and the camera switch. Bound to the buttons of the pause panel, the result
// screens and the fighter selection panel. Delayed steps run on game time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class GameOverScrn_myown;

class enemyDisableAccess_myown : public engine::MonoBehaviour {
public:
    static inline engine::Ref<enemyDisableAccess_myown> instance;

    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> sucessPanel;
    engine::Ref<engine::GameObject> failPanel;
    engine::Ref<engine::GameObject> buttonPause;
    engine::Ref<engine::GameObject> PlayerSelectPanel;
    engine::Ref<engine::GameObject> touchscreen;
    engine::Ref<engine::GameObject> hood;
    engine::Ref<GameOverScrn_myown> Script;

    void Awake() override;

    void onClickPause();
    void onClickResume();
    void onClickRestart();
    void restart1();
    void Text();
    void onClickHome();
    void home1();
    void next();
    void SelectPlayerOnRuntime();
    void onClickContinue();
    void Onwake();
    void camera();
};

}  // namespace game
