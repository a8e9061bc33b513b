// Shows the picked fighter's HUD picture in the HUD's portrait view, once one was picked.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

class HUDPlayerPortrait : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> playerPortrait;

    void Update() override;
};

}  // namespace game
