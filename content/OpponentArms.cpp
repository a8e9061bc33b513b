// An opponent's projectile deals a fixed 5 whatever the weapon, so the guns' attack records only
// carry the aim (trigger, timing) and the sound; the shot itself is the clip's "SpawnProjectile".
#include "content/OpponentArms.h"

#include <memory>
#include <string>

#include "content/FighterMoves.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/EnemyAI.h"
#include "game/Projectile.h"
#include "game/ProjectileSpawnPos.h"
#include "game/Weapon.h"
#include "game/weaponPick2.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

struct Armed {
    const char* fighterId;
    const char* trigger;  // the attack added to the opponent's list
    const char* model;    // the weapon model in its hand
};
constexpr Armed kArmoury[] = {
    {"IronBolt", "FireGun", "PistolModel"},
    {"CircuitNinja", "ThrowWeapon", "KnifeModel"},
};

std::shared_ptr<engine::Material> material(Color c, bool glowing = false) {
    auto m = engine::Material::Colored(c);
    m->unlit = glowing;
    return m;
}

GameObject* part(const std::string& name, GameObject* parent, PrimitiveType type, Vector3 at, Vector3 scale, Color c,
                 bool glowing = false) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(scale);
    go->AddComponent<engine::MeshRenderer>(type, material(c, glowing))->castShadows = false;
    return go;
}

// A projectile flying along the fight line; it goes on its first hit or after two seconds. Its
// reach is wider than its look: the hand that launches it may be raised or turned a little off
// the fight line, and the shot is meant for the fighter on that line.
GameObject* projectile(const std::string& name, float speed, Vector3 size, Color c) {
    GameObject* go = GameObject::Create(name);
    part("Look", go, PrimitiveType::Box, {0, 0, 0}, size, c, true);
    go->AddComponent<engine::Rigidbody>()->useGravity = false;
    go->AddComponent<engine::SphereCollider>()->radius = 0.45f;
    auto* p = go->AddComponent<game::Projectile>();
    p->isPlayer = false;
    p->speed = speed;
    p->destroyOnHit = true;
    engine::Destroy(go, 2.0f);
    return go;
}

void registerOnce(const std::string& name, std::function<GameObject*()> build) {
    if (!engine::Resources::LoadBlueprint(name)) engine::Resources::RegisterBlueprint(name, std::move(build));
}

}  // namespace

void RegisterOpponentArms() {
    registerOnce("Bullet", [] { return projectile("Bullet", 14.0f, {0.22f, 0.06f, 0.06f}, {1.0f, 0.85f, 0.3f}); });
    registerOnce("Knife", [] { return projectile("Knife", 9.0f, {0.32f, 0.05f, 0.1f}, {0.85f, 0.88f, 0.95f}); });
    registerOnce("PistolModel", [] {
        GameObject* go = GameObject::Create("PistolModel");
        part("Grip", go, PrimitiveType::Box, {0, -0.06f, 0}, {0.05f, 0.12f, 0.07f}, {0.12f, 0.12f, 0.14f});
        part("Barrel", go, PrimitiveType::Box, {0, 0.02f, 0.09f}, {0.06f, 0.07f, 0.24f}, {0.25f, 0.26f, 0.3f});
        GameObject* muzzle = GameObject::Create("Muzzle", go);
        muzzle->transform().SetLocalPosition({0, 0.02f, 0.24f});
        muzzle->AddComponent<game::ProjectileSpawnPos>();
        return go;
    });
    registerOnce("KnifeModel", [] {
        GameObject* go = GameObject::Create("KnifeModel");
        part("Handle", go, PrimitiveType::Box, {0, 0, 0}, {0.04f, 0.04f, 0.1f}, {0.3f, 0.15f, 0.08f});
        part("Blade", go, PrimitiveType::Box, {0, 0, 0.13f}, {0.02f, 0.05f, 0.17f}, {0.85f, 0.88f, 0.95f});
        return go;
    });
}

void ArmOpponent(const FighterDefinition& fighter, game::EnemyAI& ai, engine::Transform* hand) {
    for (const Armed& armed : kArmoury) {
        if (fighter.id != armed.fighterId) continue;
        MoveEffect shot;
        shot.damage = 5;
        shot.hitSFX = "BulletHit";
        ai.AttackList.push_back(std::make_shared<game::DamageObject>(MakeMove(armed.trigger, shot)));

        auto weapon = std::make_shared<game::Weapon>();
        weapon->weaponName = armed.trigger;
        weapon->handModelPrefab = engine::Resources::LoadBlueprint(armed.model);
        weapon->usesLeft = 1000;
        weapon->attack = ai.AttackList.back();
        ai.currentWeapon = weapon;
        // The holder puts the model in the hand; the opponent keeps the weapon for good.
        GameObject* holder = GameObject::Create("Weapon Holder", &ai.gameObject());
        auto* pick = holder->AddComponent<game::weaponPick2>();
        pick->weaponBone = hand;
        pick->weapon = weapon;
        pick->enemy = &ai.gameObject();
        if (hand) pick->GiveWeaponToPlayer(&ai.gameObject());
    }
}

void BuildWeaponSounds() {
    const std::pair<const char*, const char*> sounds[] = {
        {"BulletFire", "GunShot"}, {"knifeThrow", "KnifeThrow"}, {"BulletHit", "BulletHit"}};
    for (auto [object, clip] : sounds) {
        GameObject* go = GameObject::Create(object);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = engine::AudioClip::Load(clip);
    }
}

}  // namespace content
