// The fight scene's bootstrap: applies the "GameSettings" asset, makes sure the shared services
// exist (audio player, input manager, user interface, game camera), starts the level music and
// opens a first screen. Services kept from an earlier round are reused, not created again.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "kit/GameSettings.h"

namespace game {

class My_LevelInit : public engine::MonoBehaviour {
public:
    std::string LevelMusic = "Music";
    std::string showMenuAtStart;  // empty: no screen
    bool playMusic = true;
    bool createUI = false;
    bool createInputManager = false;
    bool createAudioPlayer = false;
    bool createGameCamera = false;
    engine::Ref<engine::GameObject> audioplayer;  // the audio player created here
    std::shared_ptr<kit::GameSettings> settings;

    void Awake() override;

    void ShowMenuAtStart();
    void PlayMusic();
};

}  // namespace game
