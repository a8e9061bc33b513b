// Puts the pictures of the main menu's privacy panel and withdraw panel on them when it wakes.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace ZelAdSdk {

class InitializePanels : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> PrivacyPanel;
    engine::Ref<engine::GameObject> WithdrawPanel;
    std::string imagePath1;
    std::string imagePath2;

    void Awake() override;
};

}  // namespace ZelAdSdk
