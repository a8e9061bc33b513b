// The second flow's menu sounds, on the object named "Script_Holder": background music (only
// while menu sounds are on), the button click (likewise) and the loading sound.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace menus {

class MenuAudio : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::AudioClip> music;
    std::shared_ptr<engine::AudioClip> click;
    std::shared_ptr<engine::AudioClip> loading;

    void Awake() override;

    void PlayMusic();
    void StopMusic();
    void PlayClick();
    void PlayLoading();

    // The component on "Script_Holder", or null (logged) when the scene has none.
    static MenuAudio* Find();

private:
    engine::AudioSource* musicSource_ = nullptr;
    engine::AudioSource* effects_ = nullptr;
};

}  // namespace menus
