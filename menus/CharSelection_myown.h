// The character selection screen: the line-up choice (super-heroes or robots), a row of portrait
// buttons per line-up, a turning preview of the chosen fighter, Continue, and the loading panel
// before the fight scene loads. Keyboard and pad move along the portraits and continue.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/FighterInput.h"
#include "game/INPUTACTION.h"
#include "kit/PortraitButton.h"

namespace menus {

class CharSelection_myown : public engine::MonoBehaviour {
public:
    static inline engine::Ref<CharSelection_myown> ins_char;

    engine::Ref<engine::GameObject> ContinueButton;
    engine::Ref<engine::GameObject> loadingPanel;
    std::string ContinueButtonSFXOnClick;
    std::string loadLevelOnExit = "Game_myown";
    bool rightButtonDown = false;
    bool leftButtonDown = false;
    engine::Ref<engine::GameObject> selectionpanel;
    engine::Ref<engine::GameObject> super;
    engine::Ref<engine::GameObject> robo;
    engine::Ref<engine::GameObject> superheroPanel;
    engine::Ref<engine::GameObject> RobotPanel;
    engine::Ref<engine::GameObject> backbtn1;
    engine::Ref<engine::GameObject> backbtn2;
    std::vector<engine::Ref<engine::GameObject>> Players;
    std::vector<engine::Ref<kit::PortraitButton>> portraits;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void SuperHeroselection();
    void Robotselection();
    void Opponentselection(int value);
    void OnContinueButtonClick();
    void onBackBtn();
    void onBackBtn1();
    void SelectPlayer(engine::BlueprintRef playerPrefab);
    void PlayersOff();
    void setContinueButtonVisible();
    void setContinueButtonInVisible();
    void loadLevel();
    void load();
    void OnLeftButtonDown();
    void OnRightButtonDown();
    void InputEvent(float x, float y);
    void CombatInputEvent(game::INPUTACTION action);

private:
    int selectedIndex() const;
    game::FighterInput input_;
    bool continuing_ = false;
};

}  // namespace menus
