// Every service is created from its resource at the world origin, only when none is alive yet:
// the user interface survives scene loads, so later rounds reuse the first round's.
#include "game/My_LevelInit.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "game/CameraFollow.h"
#include "kit/AudioPlayer.h"
#include "kit/InputManager.h"
#include "kit/UIManager.h"

namespace game {

namespace {

// Sets a fight scene up in one pass of Awake: settings are applied first, then flagged services
// that cannot be found are instantiated, and last come the delayed music and the optional first
// menu. The menu step follows the services because ShowMenuAtStart looks for the UI manager at
// that moment and opens nothing without one. The audio player reference stored on creation is what
// PlayMusic uses a second later.
engine::GameObject* createAtOrigin(const std::string& resource) {
    return engine::Instantiate(resource, engine::Vector3::zero(), engine::Quaternion::identity());
}

}  // namespace

void My_LevelInit::Awake() {
    settings = engine::Resources::Load<kit::GameSettings>("GameSettings");
    if (settings) {
        engine::Time::timeScale = settings->timeScale;
        engine::Application::targetFrameRate = settings->framerate;
    }
    if (createAudioPlayer && !engine::FindObjectOfType<kit::AudioPlayer>(true))
        audioplayer = createAtOrigin("AudioPlayer");
    if (createInputManager && !engine::FindObjectOfType<kit::InputManager>(true)) createAtOrigin("InputManager");
    if (createUI && !engine::FindObjectOfType<kit::UIManager>(true)) createAtOrigin("UI");
    if (createGameCamera && !engine::FindObjectOfType<CameraFollow>(true)) createAtOrigin("GameCamera");
    if (playMusic && createAudioPlayer) Invoke("PlayMusic", 1.0f, [this] { PlayMusic(); });
    if (!showMenuAtStart.empty()) ShowMenuAtStart();
}

void My_LevelInit::ShowMenuAtStart() {
    if (auto* screens = engine::FindObjectOfType<kit::UIManager>()) screens->ShowMenu(showMenuAtStart);
    engine::Debug::Log("levelini");
}

void My_LevelInit::PlayMusic() {
    // Awake fills this reference when it creates the player itself; after finding one already
    // alive it leaves it alone, and an empty reference ends the call here.
    engine::GameObject* go = audioplayer.get();
    if (!go) return;
    if (auto* audio = go->GetComponent<kit::AudioPlayer>()) audio->playMusic(LevelMusic);
}

}  // namespace game
