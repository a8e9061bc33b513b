// The main menu's buttons: Play (the next scene of the build list), More Apps, Feedback and
// Exit with its confirmation dialog. Every button plays the click first.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
}

namespace menus {

class MainMenu_myown : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> dialogexit;
    engine::Ref<engine::GameObject> play;
    engine::Ref<engine::GameObject> moreapps;
    engine::Ref<engine::GameObject> feedback;
    engine::Ref<engine::GameObject> exitbt;
    std::shared_ptr<engine::AudioClip> buttonSound;

    void Start() override;

    void Play();
    void MoreApps();
    void FeedBack();
    void Exit();
    void ButtonYes();
    void ButtonNo();

private:
    void click();
    void showButtons(bool visible);
};

}  // namespace menus
