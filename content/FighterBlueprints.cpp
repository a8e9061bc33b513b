// Fighters are assembled from the game's component recipes (PlayerFighter, EnemyAIFighter), the
// roster's figure and moves, and the role's animation controller. Every copy gets its own move
// records, since the fight writes their inflictor.
#include "content/FighterBlueprints.h"

#include <cmath>
#include <memory>

#include "content/FighterAnimations.h"
#include "content/Fighters.h"
#include "content/OpponentArms.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/Difficulty.h"
#include "game/EnemyAI.h"
#include "game/EnemyAIFighter.h"
#include "game/My_PlayerCombat.h"
#include "game/My_PlayerMovement.h"
#include "game/My_PlayerWeapons.h"
#include "game/PlayerFighter.h"
#include "game/UnitAnimator.h"
#include "kit/HealthSystem.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr const char* kPlayerPrefix = "Player_";
constexpr const char* kHitEffect = "HitEffect";
constexpr const char* kDefendEffect = "DefendEffect";
constexpr const char* kDustEffect = "DustEffect";

// The knock-down launch of every fighter (upward and backward speed): about half a metre high.
constexpr float kKnockdownUpForce = 3.4f;
constexpr float kKnockbackForce = 3.0f;
// Seconds an opponent lies on the floor after a knock-down: long enough for a ground attack.
constexpr float kOpponentFloorTime = 0.9f;
// How hard the opponents fight back: the pause between their attacks (before each opponent's
// random factor of 0.7 to 1.5), and a guard that also comes up while they attack.
constexpr float kOpponentAttackInterval = 0.6f;
constexpr bool kOpponentDefendsDuringAttack = true;
// An opponent's blows take this much more than the same fighter's blows in the player's hands:
// it lands fewer of them than a player does.
constexpr float kOpponentDamageFactor = 1.1f;

// A short-lived unlit shape; it removes itself.
GameObject* effect(const std::string& name, engine::PrimitiveType shape, Vector3 scale, Color colour, float seconds) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalScale(scale);
    auto material = engine::Material::Colored(colour);
    material->unlit = true;
    auto* renderer = go->AddComponent<engine::MeshRenderer>(shape, material);
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    engine::Destroy(go, seconds);
    return go;
}

void registerOnce(const std::string& name, std::function<GameObject*()> build) {
    if (!engine::Resources::LoadBlueprint(name)) engine::Resources::RegisterBlueprint(name, std::move(build));
}

void registerEffects() {
    registerOnce(kHitEffect, [] {
        return effect(kHitEffect, engine::PrimitiveType::Sphere, {0.35f, 0.35f, 0.35f}, Color(1.0f, 0.85f, 0.3f, 0.85f),
                      0.12f);
    });
    registerOnce(kDefendEffect, [] {
        return effect(kDefendEffect, engine::PrimitiveType::Sphere, {0.6f, 0.9f, 0.6f}, Color(0.35f, 0.7f, 1.0f, 0.4f),
                      0.15f);
    });
    registerOnce(kDustEffect, [] {
        return effect(kDustEffect, engine::PrimitiveType::Cylinder, {0.8f, 0.02f, 0.8f},
                      Color(0.8f, 0.75f, 0.65f, 0.5f), 0.2f);
    });
}

void dressUnitAnimator(game::UnitAnimator& unit) {
    unit.HitEffect = engine::Resources::LoadBlueprint(kHitEffect);
    unit.DefendEffect = engine::Resources::LoadBlueprint(kDefendEffect);
    unit.DustEffectLand = engine::Resources::LoadBlueprint(kDustEffect);
    unit.DustEffectJump = engine::Resources::LoadBlueprint(kDustEffect);
}

GameObject* buildPlayer(const FighterDefinition& fighter) {
    game::PlayerFighter f =
        game::PlayerFighter::Build(PlayerBlueprintName(fighter), FighterController(FighterRole::Player));
    engine::Transform* hand = DressFighterModel(fighter, *f.model, FighterRole::Player).weaponBone;
    dressUnitAnimator(*f.unitAnimator);
    f.root->GetComponent<kit::HealthSystem>()->MaxHp = fighter.maxHp;

    f.movement->walkSpeed *= fighter.walkSpeedFactor;
    f.movement->ZSpeed *= fighter.walkSpeedFactor;
    f.movement->jumpUpVoice = fighter.jumpUpVoice;
    f.movement->jumpLandVoice = fighter.jumpLandVoice;

    game::My_PlayerCombat& combat = *f.combat;
    combat.weaponBone = hand;
    combat.PunchCombo = SharedMoves(fighter.PunchCombo);
    combat.KickCombo = SharedMoves(fighter.KickCombo);
    combat.JumpKickData = SharedMove(fighter.JumpKickData);
    combat.GroundPunchData = SharedMove(fighter.GroundPunchData);
    combat.GroundKickData = SharedMove(fighter.GroundKickData);
    combat.hitVoiceSFX = fighter.hitVoiceSFX;
    combat.knockdownVoiceSFX = fighter.knockdownVoiceSFX;
    combat.DeathVoiceSFX = fighter.DeathVoiceSFX;
    combat.defenceHitSFX = fighter.defenceHitSFX;
    // A low, short launch: the fighter lands inside the ropes instead of flying over them.
    combat.KnockdownUpForce = kKnockdownUpForce;
    combat.KnockbackForce = kKnockbackForce;

    // The weapon side: items in reach, the weapon in hand.
    f.root->AddComponent<game::My_PlayerWeapons>();
    return f.root;
}

GameObject* buildOpponent(const FighterDefinition& fighter) {
    game::EnemyAIFighter f =
        game::EnemyAIFighter::Build(OpponentBlueprintName(fighter), FighterController(FighterRole::Opponent));
    engine::Transform* hand = DressFighterModel(fighter, *f.model, FighterRole::Opponent).weaponBone;
    dressUnitAnimator(*f.unitAnimator);
    f.root->GetComponent<kit::HealthSystem>()->MaxHp = fighter.maxHp;

    game::EnemyAI& ai = *f.ai;
    ai.weaponBone = hand;
    ai.enemyName = fighter.displayName;
    ai.AttackList = SharedMoves(fighter.AttackList);
    for (auto& attack : ai.AttackList)
        attack->damage = static_cast<int>(std::lround(static_cast<float>(attack->damage) * kOpponentDamageFactor));
    ai.defendChance = fighter.defendChance;
    ai.walkSpeed *= fighter.walkSpeedFactor;
    ai.walkBackwardSpeed *= fighter.walkSpeedFactor;
    ai.KnockdownTimeout = kOpponentFloorTime;
    ai.attackInterval = kOpponentAttackInterval;
    ai.canDefendDuringAttack = kOpponentDefendsDuringAttack;
    ai.KnockdownUpForce = kKnockdownUpForce;
    ai.KnockbackForce = kKnockbackForce;
    // Guns and knives for the fighters the armoury lists.
    ArmOpponent(fighter, ai, hand);
    // The level in force when the opponent enters the ring.
    game::Difficulty::ApplyTo(ai, game::Difficulty::Get());
    return f.root;
}

std::vector<engine::BlueprintRef> blueprintsOf(LineUp lineUp, std::string (*nameOf)(const FighterDefinition&)) {
    std::vector<engine::BlueprintRef> out;
    for (const FighterDefinition* f : FightersOf(lineUp))
        if (engine::BlueprintRef b = engine::Resources::LoadBlueprint(nameOf(*f))) out.push_back(b);
    return out;
}

}  // namespace

std::string PlayerBlueprintName(const FighterDefinition& fighter) { return kPlayerPrefix + fighter.id; }
std::string OpponentBlueprintName(const FighterDefinition& fighter) { return fighter.id; }

void RegisterFighterBlueprints() {
    registerEffects();
    RegisterOpponentArms();
    for (const FighterDefinition& f : Fighters()) {
        const FighterDefinition* fighter = &f;  // the roster lives for the process
        registerOnce(PlayerBlueprintName(f), [fighter] { return buildPlayer(*fighter); });
        registerOnce(OpponentBlueprintName(f), [fighter] { return buildOpponent(*fighter); });
    }
}

std::vector<engine::BlueprintRef> PlayerBlueprints(LineUp lineUp) { return blueprintsOf(lineUp, PlayerBlueprintName); }
std::vector<engine::BlueprintRef> OpponentBlueprints(LineUp lineUp) {
    return blueprintsOf(lineUp, OpponentBlueprintName);
}

const FighterDefinition* FighterOfObjectName(const std::string& objectName) {
    std::string name = objectName;
    const std::string clone = "(Clone)";
    if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
        name.resize(name.size() - clone.size());
    if (name.rfind(kPlayerPrefix, 0) == 0) name = name.substr(std::string(kPlayerPrefix).size());
    return FindFighter(name);
}

}  // namespace content
