// The fighter blueprints of both line-ups, each fighter twice: as the player's fighter
// ("Player_<id>", tag "Player") and as an opponent ("<id>", tag "Enemy"), plus the small
// effects their unit animators create (hit spark, guard flash, dust).
#pragma once

#include <string>
#include <vector>

#include "content/FighterDefinition.h"
#include "engine/core/Resources.h"

namespace content {

std::string PlayerBlueprintName(const FighterDefinition& fighter);
std::string OpponentBlueprintName(const FighterDefinition& fighter);

// Registers every fighter and effect blueprint once; later calls keep the first registration
// (blueprint references held elsewhere stay valid).
void RegisterFighterBlueprints();

// The registered blueprints of a line-up, in its display order.
std::vector<engine::BlueprintRef> PlayerBlueprints(LineUp lineUp);
std::vector<engine::BlueprintRef> OpponentBlueprints(LineUp lineUp);

// The fighter a blueprint or one of its copies ("<blueprint>(Clone)") was made from; null for
// anything else.
const FighterDefinition* FighterOfObjectName(const std::string& objectName);

}  // namespace content
