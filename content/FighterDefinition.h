// One fighter of a line-up: its name, health, moves (as the fight's DamageObjects), the attacks it
// uses as an opponent, its voices and its figure. Blueprints copy these into the fighter's
// components (see Fighters.h).
#pragma once

#include <string>
#include <vector>

#include "engine/anim/RigDefinition.h"
#include "game/DamageObject.h"

namespace content {

enum class LineUp { SuperHeroes, Robots };

struct FighterDefinition {
    std::string id;           // unique, no spaces: names blueprints and portraits ("CaptainVolt")
    std::string displayName;  // shown on the HUD ("Captain Volt")
    LineUp lineUp = LineUp::SuperHeroes;

    int maxHp = 100;
    // Multiplies the walking speeds of the movement or AI component.
    float walkSpeedFactor = 1.0f;

    std::vector<game::DamageObject> PunchCombo;  // three moves
    std::vector<game::DamageObject> KickCombo;   // two or three moves
    game::DamageObject JumpKickData;
    game::DamageObject GroundPunchData;
    game::DamageObject GroundKickData;

    // As an opponent: the attacks it picks from, and its chance (percent) to block a hit.
    std::vector<game::DamageObject> AttackList;
    float defendChance = 0.0f;

    // Sound names for the combat component's voice settings (empty: silent).
    std::string hitVoiceSFX;
    std::string knockdownVoiceSFX;
    std::string DeathVoiceSFX;
    std::string defenceHitSFX = "DefendHit";
    std::string jumpUpVoice;
    std::string jumpLandVoice;

    engine::RigDefinition figure;
};

}  // namespace content
