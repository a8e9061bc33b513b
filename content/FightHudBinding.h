// Binds the fight scene's clock and dialogs to the surviving user interface once every
// component of the scene has woken (the bootstrap creates the interface in the first round).
#pragma once

#include "content/FightHud.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace content {

class FightHudBinding : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> mainCamera;
    void Start() override {
        if (mainCamera) BindFightHud(*mainCamera);
    }
};

}  // namespace content
