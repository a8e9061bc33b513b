// The fighter the player picked in character selection; kept for the whole process so that every
// load of the fight scene spawns the same fighter.
#pragma once

#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"

namespace game {

class SelectedFighter {
public:
    static inline engine::BlueprintRef fighterTemplate = nullptr;
    static inline std::shared_ptr<engine::Sprite> hudPortrait;
};

}  // namespace game
