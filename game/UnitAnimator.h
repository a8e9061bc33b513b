// The fighter's single way into its animation controller, on the model object (a direct child of
// the fighter's root). Relays the model's animation events "Check4Hit" and "Ready" to the fighter's
// combat or AI component, makes hit/defend/dust effects, sounds, camera shakes and projectiles,
// pushes the fighter along the fight line and makes a dead fighter flicker out.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/DIRECTION.h"

namespace game {

class IFighterRole;

class UnitAnimator : public engine::MonoBehaviour {
public:
    UnitAnimator();

    DIRECTION currentDirection = DIRECTION::Right;
    engine::BlueprintRef DustEffectLand = nullptr;
    engine::BlueprintRef DustEffectJump = nullptr;
    engine::BlueprintRef HitEffect = nullptr;
    engine::BlueprintRef DefendEffect = nullptr;
    // Found on the model object at wake-up when the blueprint leaves it unset.
    engine::Ref<engine::Animator> animator;
    // The fighter's root carries the tag "Player". Only log lines read it: both sides are reached
    // through the fighter role.
    bool isplayer = false;

    void Awake() override;

    void SetAnimatorTrigger(const std::string& name);
    void SetAnimatorBool(const std::string& name, bool state);
    void SetAnimatorFloat(const std::string& name, float value);
    void ResetAnimatorTrigger(const std::string& name);
    // The trigger is set and the animator has not yet taken it (no transition used it).
    bool IsTriggerSet(const std::string& name) const;
    void SetDirection(DIRECTION dir) { currentDirection = dir; }

    void ShowHitEffect();
    void ShowDefendEffect();
    void ShowDustEffectLand();
    void ShowDustEffectJump();

    // Pushes the fighter along its facing by `force` units per second (negative: backwards),
    // easing out over one eighth of a second of physics time. Pushes run side by side.
    void AddForce(float force);
    // The blink-and-vanish of a dead fighter; the caller hosts the routine.
    engine::Routine FlickerCoroutine(float delayBeforeStart);

    // Animation events, normally called by name from the model's clips.
    void Check4Hit();
    void Ready();
    void PlaySFX(const std::string& sfxName);
    void CamShake(float intensity);
    void SpawnProjectile(const std::string& name);

private:
    engine::GameObject* fighterRoot() const;
    IFighterRole* role() const;
    void showEffect(engine::BlueprintRef effect, float height);
    engine::Routine pushRoutine(float force);
};

}  // namespace game
