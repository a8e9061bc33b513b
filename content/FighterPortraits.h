// The fighters' pictures for the portrait buttons and the HUD, painted from each figure's own
// colours (suit, trim, head) so a picture reads as its fighter at a glance. Made once per fighter.
#pragma once

#include <memory>

#include "content/FighterDefinition.h"
#include "engine/render/Texture2D.h"

namespace content {

// The texture is named after the fighter's id.
std::shared_ptr<engine::Sprite> FighterPortrait(const FighterDefinition& fighter);

}  // namespace content
