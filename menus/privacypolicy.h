// The main menu's privacy-policy view: its button opens the text view and its close button.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace menus {

class privacypolicy : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> scrollview;
    engine::Ref<engine::GameObject> crossbt;
    engine::Ref<engine::GameObject> privacyButton;

    void OnPrivacyButtonClicked() { show(true); }
    void OnExitButtonClicked() { show(false); }

private:
    void show(bool open) {
        if (scrollview) scrollview->SetActive(open);
        if (crossbt) crossbt->SetActive(open);
        if (privacyButton) privacyButton->SetActive(!open);
    }
};

}  // namespace menus
