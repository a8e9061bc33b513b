// The timed level's mission start and commercial break: the mission dialog 2.5 s in, the
// controls once the mission starts, and every 174 s of game time a break announced by a 6 s
// countdown before its panel.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/DialogState.h"

namespace engine {
class Text;
}

namespace menus {

class startmission : public engine::MonoBehaviour {
public:
    // One of the game dialogs is up: the same flag the fight's dialogs write.
    static inline bool& again = game::DialogState::dialogUp;
    static inline bool isMissionStarted = false;

    engine::Ref<engine::GameObject> ComercialPanel;
    engine::Ref<engine::GameObject> gamecontrols;
    engine::Ref<engine::GameObject> missionDialoge;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> Timebar;
    engine::Ref<engine::Text> text1;
    float timeToCompleteLevel = 6.0f;
    bool checking = false;
    bool adsCheck = false;
    bool ad = false;

    void Start() override;
    void Update() override;

    void StartMission();
    void onResumeComercial();
    void comercialTime();

private:
    engine::Routine missionstart();
    engine::Routine mission();
};

}  // namespace menus
