// The fighters' pictures for the portrait buttons and the HUD: the portrait each fighter has in
// the assets' portraits/ folder, rendered by the game's own renderer (the portraits tool makes
// them). When a fighter's file is missing or no picture, a bust painted from the figure's own
// colours (suit, trim, head) takes its place, and a warning says which file failed.
#pragma once

#include <memory>
#include <string>

#include "content/FighterDefinition.h"
#include "engine/render/Texture2D.h"

namespace content {

// "<dataPath>/portraits/<fighter id>.png".
std::string FighterPortraitFile(const FighterDefinition& fighter);

// The rendered picture read from its file now, or null (with a warning) when it cannot be read.
std::shared_ptr<engine::Sprite> LoadRenderedPortrait(const FighterDefinition& fighter);

// The bust painted from the figure's colours.
std::shared_ptr<engine::Sprite> PaintedPortrait(const FighterDefinition& fighter);

// The rendered picture, else the painted bust; made once per fighter and picture file, so every
// screen shares it. The texture is named after the fighter's id.
std::shared_ptr<engine::Sprite> FighterPortrait(const FighterDefinition& fighter);

// The HUD's picture: the same texture cut to head and shoulders, which reads at the HUD's small
// size. Made once per fighter and picture file, as above.
std::shared_ptr<engine::Sprite> FighterHudPortrait(const FighterDefinition& fighter);

}  // namespace content
