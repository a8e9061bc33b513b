// The level's dialog manager on the main camera object: paused, times-up, success, failed and
// game-over dialogs and two offers, the on-screen controls and pause button hidden while one is
// up, game time stopped and restarted, the level sounds, the result interstitial, and the
// panels' buttons. The back key (Escape) opens the paused dialog unless a dialog is up.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class GameDialogs : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> DirectionPanal;
    engine::Ref<engine::GameObject> DialogMission;
    engine::Ref<engine::GameObject> paused;
    engine::Ref<engine::GameObject> timesup;
    engine::Ref<engine::GameObject> success;
    engine::Ref<engine::GameObject> failed;
    engine::Ref<engine::GameObject> gameover;
    engine::Ref<engine::GameObject> DiagetHealth;
    engine::Ref<engine::GameObject> GetMoreNitros;
    engine::Ref<engine::GameObject> timebg;
    engine::Ref<engine::GameObject> GameControls;
    engine::Ref<engine::GameObject> btn_Paused;
    engine::Ref<engine::GameObject> zoomSprite;
    std::shared_ptr<engine::AudioClip> lvlComplete;
    std::shared_ptr<engine::AudioClip> lvlfail;
    std::shared_ptr<engine::AudioClip> buttonSound;

    bool diaCalled = false;
    bool levelStart = false;

    GameDialogs();

    void Start() override;
    void Update() override;

    void ClearUI();
    void ShowUI();
    void Dia_Paused(bool show);
    void Dia_TimesUp();
    void Dia_Success();
    void Dia_Failed();
    void Dia_GameOver();
    void Dia_GetHealth();
    void Dia_GetNitros();
    void GameResume();
    void cross();
    void Nitrocross();
    void PlayGame();
    void Btn_Resume();
    void Btn_Restart();
    void Btn_Next();
    void Btn_Main();
    engine::Routine TimeNormilization(float delay);

private:
    void click();
    void playOnce(const std::shared_ptr<engine::AudioClip>& clip);
    void playOnMainCamera(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
