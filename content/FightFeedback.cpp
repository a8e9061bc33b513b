// The spark sits between the fighters at the blow's height and 0.45 towards the camera (world +z):
// at the struck fighter's centre, where the blow is reported, the body hid it.
#include "content/FightFeedback.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/FightEvents.h"
#include "game/My_PlayerCombat.h"
#include "kit/CamShake.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kTowardsCamera = 0.45f;

// Unlit and without shadows, so the shape keeps its own colour under the arena's lights and does
// not darken the fighters.
GameObject* glowShape(const std::string& name, engine::PrimitiveType shape, engine::Color colour) {
    GameObject* go = GameObject::Create(name);
    auto material = engine::Material::Colored(colour);
    material->unlit = true;
    auto* renderer = go->AddComponent<engine::MeshRenderer>(shape, material);
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    return go;
}

// A disc standing across the fight line in front of `fighter`, on the side of `towards` (+1: world +x).
void placeShield(GameObject& shield, const GameObject& fighter, float towards, float size) {
    // The cylinder is thin along its own y axis (0.04); the 90 degree turn about z lays that axis
    // along world x, so the round face looks along the fight line.
    Vector3 at = fighter.transform().position() + Vector3{towards * 0.4f, 1.15f, kTowardsCamera * 0.5f};
    shield.transform().SetPosition(at);
    shield.transform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
    shield.transform().SetLocalScale({size, 0.04f, size});
}

void shake(float intensity) {
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* s = cam->GetComponent<kit::CamShake>()) s->Shake(intensity);
}

// +1 when the attacker stands at the same x or further along +x, and also when there is no
// attacker; otherwise -1.
float sideOf(const GameObject* from, const GameObject& fighter) {
    if (!from) return 1.0f;
    return from->transform().position().x >= fighter.transform().position().x ? 1.0f : -1.0f;
}

}  // namespace

// Decides between the two spark sizes. A knock-down, weapon or jump-kick move is heavy at once.
// For an attacker with My_PlayerCombat, the ends of its two chains then settle the answer, and the
// trigger names at the bottom are not consulted.
bool FightFeedback::IsHeavy(const game::FightEvent& e) {
    const game::DamageObject* move = e.move;
    if (!move) return false;
    if (move->knockDown || move->animTrigger == "WeaponAttack" || move->animTrigger == "JumpKick") return true;
    if (e.by)
        if (auto* combat = e.by->GetComponent<game::My_PlayerCombat>()) {
            // Compares addresses, not contents: in a chain of three moves only the third object
            // itself matches, and a copy of it would not. An empty chain never matches.
            auto last = [move](const std::vector<game::My_PlayerCombat::Move>& chain) {
                return !chain.empty() && chain.back().get() == move;
            };
            return last(combat->PunchCombo) || last(combat->KickCombo);
        }
    // An opponent's attacks are copies of its fighter's chain moves: the third blow ends a chain.
    return move->animTrigger == "Punch3" || move->animTrigger == "Kick3";
}

void FightFeedback::OnEnable() {
    // The handle is kept because OnDisable needs it to remove this same listener; the lambda holds
    // this object, so it must not stay registered after the object is gone.
    listener_ = game::FightEvents::onFightEvent.AddListener([this](const game::FightEvent& e) { onEvent(e); });
}

void FightFeedback::OnDisable() {
    game::FightEvents::onFightEvent.RemoveListener(listener_);
    listener_ = 0;
    // Update is the only other place that takes the shield away, so it is removed here as well.
    if (guard_) engine::Destroy(guard_.get());
}

void FightFeedback::onEvent(const game::FightEvent& e) {
    // An event without a struck fighter is dropped whole, even a knock-down, whose shake would not
    // need one.
    if (!e.who) return;
    if (e.kind == game::FightEventKind::Hit) {
        engine::BlueprintRef spark = engine::Resources::LoadBlueprint("HitEffect");
        if (!spark) return;
        const float side = sideOf(e.by, *e.who);
        // The height counts from the attacker's feet, because collHeight belongs to the attacker's
        // move; without an attacker the struck fighter's position is used, and without a move 1.2.
        const float height = (e.by ? e.by->transform().position().y : e.who->transform().position().y) +
                             (e.move ? e.move->collHeight : 1.2f);
        Vector3 at = e.who->transform().position();
        // Moves the spark from the struck fighter towards the attacker: struck at x = 2 with the
        // attacker at x = 1 gives side -1 and a spark at x = 1.75.
        at = {at.x + side * 0.25f, height, at.z + kTowardsCamera};
        GameObject* burst = engine::Instantiate(spark, at, engine::Quaternion::identity());
        const float scale = IsHeavy(e) ? kHeavySparkScale : kSparkScale;
        if (burst) burst->transform().SetLocalScale({scale, scale, scale});
    } else if (e.kind == game::FightEventKind::Block) {
        GameObject* flash = glowShape("GuardFlash", engine::PrimitiveType::Cylinder, {0.55f, 0.85f, 1.0f, 0.8f});
        placeShield(*flash, *e.who, sideOf(e.by, *e.who), 0.95f);
        // The flash is not tracked in guard_, so its removal has to be scheduled here.
        engine::Destroy(flash, 0.25f);
    } else if (e.kind == game::FightEventKind::KnockDown) {
        shake(kKnockDownShake);
    }
}

// While the player holds block, a pale shield stands in front of the fighter.
void FightFeedback::Update() {
    GameObject* player = GameObject::FindWithTag("Player");
    auto* combat = player ? player->GetComponent<game::My_PlayerCombat>() : nullptr;
    const bool guarding = combat && !combat->isDead && combat->state() == game::UNITSTATE::DEFEND;
    if (!guarding) {
        if (guard_) engine::Destroy(guard_.get());
        // Cleared so that the next block makes a new shield.
        guard_ = nullptr;
        return;
    }
    // One shield is made per block and then only moved, following the fighter and the way it faces
    // on each Update.
    if (!guard_) guard_ = glowShape("Guard", engine::PrimitiveType::Cylinder, {0.45f, 0.75f, 1.0f, 0.35f});
    placeShield(*guard_, *player, static_cast<float>(combat->currentDirection), 0.8f);
}

}  // namespace content
