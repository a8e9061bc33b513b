// Animation events arrive as messages on the model object; the fight logic they trigger lives on
// the fighter's root, behind the fighter role (combat for the player, actions for an opponent).
#include "game/UnitAnimator.h"

#include <any>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/FighterWeapons.h"
#include "game/IFighterRole.h"
#include "game/SoundEffects.h"
#include "game/detail/FightServices.h"

namespace game {

using engine::Vector3;

namespace {

// any_cast matches the exact type only, so both string forms are tried. A null char pointer
// becomes "", since a std::string must not be built from null; an argument of another type also
// gives an empty string.
std::string textArgument(const engine::MessageArg& arg) {
    if (auto* s = std::any_cast<std::string>(&arg)) return *s;
    if (auto* c = std::any_cast<const char*>(&arg)) return *c ? *c : "";
    return {};
}

// An int or double held in the argument does not convert to float by itself, so each type is tried
// in turn; anything else counts as 0.
float numberArgument(const engine::MessageArg& arg) {
    if (auto* f = std::any_cast<float>(&arg)) return *f;
    if (auto* d = std::any_cast<double>(&arg)) return static_cast<float>(*d);
    if (auto* i = std::any_cast<int>(&arg)) return static_cast<float>(*i);
    return 0.0f;
}

}  // namespace

// These names are the contract with the animation clips: an event reaches its method only if it is
// spelled as here. Check4Hit and Ready ignore their argument.
UnitAnimator::UnitAnimator() {
    OnMessage("Check4Hit", [this](const engine::MessageArg&) { Check4Hit(); });
    OnMessage("Ready", [this](const engine::MessageArg&) { Ready(); });
    OnMessage("PlaySFX", [this](const engine::MessageArg& a) { PlaySFX(textArgument(a)); });
    OnMessage("CamShake", [this](const engine::MessageArg& a) { CamShake(numberArgument(a)); });
    OnMessage("SpawnProjectile", [this](const engine::MessageArg& a) { SpawnProjectile(textArgument(a)); });
}

// An animator assigned beforehand is kept. The player check reads the parent's tag once, so the
// model must already sit under a tagged root when it wakes; without a parent isplayer is false.
void UnitAnimator::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    engine::GameObject* parent = gameObject().parentObject();
    isplayer = parent && parent->CompareTag("Player");
    currentDirection = DIRECTION::Right;
}

// The model is a direct child of the fighter's root; a model without a parent is its own root.
engine::GameObject* UnitAnimator::fighterRoot() const {
    engine::GameObject* parent = gameObject().parentObject();
    return parent ? parent : &gameObject();
}

// Like the other animator setters below, does nothing without an animator, so callers need no
// check of their own.
void UnitAnimator::SetAnimatorTrigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void UnitAnimator::SetAnimatorBool(const std::string& name, bool state) {
    if (animator) animator->SetBool(name, state);
}

void UnitAnimator::SetAnimatorFloat(const std::string& name, float value) {
    if (animator) animator->SetFloat(name, value);
}

void UnitAnimator::ResetAnimatorTrigger(const std::string& name) {
    if (animator) animator->ResetTrigger(name);
}

// HasParameter() is asked first, so a controller that lacks the trigger simply answers false.
bool UnitAnimator::IsTriggerSet(const std::string& name) const {
    return animator && animator->HasParameter(name) && animator->IsTriggerSet(name);
}

// Finds the player's or the opponent's logic through the shared interface, so the event handlers
// need not know which fighter they serve.
IFighterRole* UnitAnimator::role() const { return fighterRoot()->GetComponent<IFighterRole>(); }

void UnitAnimator::Ready() {
    if (IFighterRole* r = role()) r->Ready();
}

// Passes the clip's moment of impact to the fighter's role. isplayer only picks the wording of the
// log line when no role is found.
void UnitAnimator::Check4Hit() {
    if (IFighterRole* r = role()) {
        r->CheckForHit();
        return;
    }
    const char* missing = isplayer ? "no player combat component" : "no enemy AI component";
    engine::Debug::Log(std::string(missing) + " found on gameObject '" + fighterRoot()->name + "'.");
}

// The height is added to the model's position: with the model at y = 0, a hit effect appears at y
// = 1.6 and dust at 0.13. An unset effect shows nothing.
void UnitAnimator::showEffect(engine::BlueprintRef effect, float height) {
    if (!effect) return;
    engine::Instantiate(effect, transform().position() + Vector3::up() * height, engine::Quaternion::identity());
}

void UnitAnimator::ShowHitEffect() { showEffect(HitEffect, 1.6f); }
void UnitAnimator::ShowDefendEffect() { showEffect(DefendEffect, 1.3f); }
void UnitAnimator::ShowDustEffectLand() { showEffect(DustEffectLand, 0.13f); }
void UnitAnimator::ShowDustEffectJump() { showEffect(DustEffectJump, 0.13f); }

void UnitAnimator::PlaySFX(const std::string& sfxName) { PlaySfxAt(sfxName, transform().position() + Vector3::up()); }

void UnitAnimator::CamShake(float intensity) { detail::ShakeCamera(intensity); }

void UnitAnimator::AddForce(float force) { StartCoroutine(pushRoutine(force), "AddForce"); }

// Pushes the fighter along x with a speed that starts at force and fades on a quarter sine. With
// no vertical velocity, t = 0.5 gives about 0.29 of force. The direction is read once, so turning
// during the push does not bend it.
engine::Routine UnitAnimator::pushRoutine(float force) {
    float d = static_cast<float>(ToInt(currentDirection));
    engine::Ref<engine::Rigidbody> body = fighterRoot()->GetComponent<engine::Rigidbody>();
    float t = 0.0f;
    co_await engine::WaitForFixedUpdate{};
    // The Ref is tested on each pass, so the push ends if the body is destroyed while the routine
    // waits.
    while (body) {
        float v = engine::Mathf::Lerp(force, body->velocity().y, std::sin(t * engine::Mathf::PI / 2.0f));
        body->SetVelocity({d * v, 0.0f, 0.0f});
        // With a fixed step of 0.02 s, t grows by 0.16, so the velocity is written 7 times, the
        // last at t = 0.96 with almost no speed left.
        t += engine::Time::fixedDeltaTime * 8.0f;
        // Waiting for a frame and then a fixed step allows at most one write per rendered frame,
        // so a low frame rate stretches the push.
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
        co_await engine::WaitForFixedUpdate{};
    }
}

// Blinks the model out and then destroys the whole fighter, not just the model. The root and
// renderers are collected after the delay, so parts added during it blink too.
engine::Routine UnitAnimator::FlickerCoroutine(float delayBeforeStart) {
    co_await engine::WaitForSeconds{delayBeforeStart};
    engine::Ref<engine::GameObject> root = fighterRoot();
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.emplace_back(r);
    // With nothing to blink, the fighter goes at once.
    if (renderers.empty()) {
        if (root) engine::Destroy(root.get());
        co_return;
    }
    // Blinks faster and faster for two seconds of game time.
    for (float t = 0.0f; t < 1.0f;) {
        // The factor eases from 15 at t = 0 through about 21 at t = 0.5 to 35 at t = 1; the
        // renderers show while the sine is positive.
        float f = engine::Mathf::Lerp(15.0f, 35.0f, 1.0f - std::cos(t * engine::Mathf::PI / 2.0f));
        bool shown = std::sin(engine::Time::time * f) > 0.0f;
        for (auto& r : renderers)
            if (r) r->SetEnabled(shown);
        t += engine::Time::deltaTime * 0.5f;
        co_await engine::NextFrame{};
    }
    // The last blink may have left the renderers on, so they are hidden before the root is
    // destroyed.
    for (auto& r : renderers)
        if (r) r->SetEnabled(false);
    if (root) engine::Destroy(root.get());
}

// The name is checked with LoadBlueprint() first, so an unknown one creates nothing. The role
// supplies the facing and weapon bone that SetUpProjectile() needs to place and aim the copy.
void UnitAnimator::SpawnProjectile(const std::string& name) {
    engine::Debug::Log("spawn");
    engine::GameObject* copy = engine::Resources::LoadBlueprint(name) ? engine::Instantiate(name) : nullptr;
    engine::GameObject* root = fighterRoot();
    IFighterRole* shooter = role();
    if (!shooter) return;
    engine::Debug::Log((isplayer ? "player" : "enemy") + root->name);
    if (copy && FighterWeapons::instance)
        FighterWeapons::instance->SetUpProjectile(*copy, *root, shooter->Facing(), shooter->WeaponBone());
}

}  // namespace game
