// Decisions come only in IDLE and WALK: attacks, hits, blocks and knock-downs run to their end
// (Ready) before the opponent decides again.
#include "game/EnemyAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "game/EnemyManager.h"
#include "game/FightEvents.h"
#include "game/SoundEffects.h"
#include "game/UnitAnimator.h"

namespace game {

EnemyAI::EnemyAI() {
    OnMessage("Death", [this](const engine::MessageArg&) { Death(); });
}

void EnemyAI::Update() {
    // Death is final: a dead opponent is not stood back up by the idle fallback below.
    if (isDead) return;
    target = engine::GameObject::FindWithTag("Player");
    if (!target || !enableAI) {
        // Stand and wait; a move or a reaction under way runs to its own end first.
        if (IsInStates(ActiveAIStates)) standReady();
        return;
    }
    range = GetDistanceToTarget();
    if (IsInStates(ActiveAIStates) && targetSpotted) {
        AI();
    } else if (distanceToTarget.magnitude() < sightDistance) {
        // Noticed now; deciding starts with the next frame.
        targetSpotted = true;
    }
}

void EnemyAI::AI() {
    engine::GameObject* player = target.get();
    LookAtTarget(player);

    bool inAttackRange = range == RANGE::ATTACKRANGE;
    if (inAttackRange && !cliffSpotted) {
        if (engine::Time::time - lastAttackTime > attackInterval)
            ATTACK();
        else
            standReady();
        return;
    }

    switch (enemyTactic) {
        case ENEMYTACTIC::ENGAGE:
            if (!inAttackRange) WalkTo(attackRangeDistance, 0.0f);
            break;
        case ENEMYTACTIC::KEEPCLOSEDISTANCE:
            WalkTo(closeRangeDistance, inAttackRange ? 0.0f : RangeMarging);
            break;
        case ENEMYTACTIC::KEEPMEDIUMDISTANCE:
            WalkTo(midRangeDistance, RangeMarging);
            break;
        case ENEMYTACTIC::KEEPFARDISTANCE:
            WalkTo(farRangeDistance, RangeMarging);
            break;
        case ENEMYTACTIC::STANDSTILL:
            standReady();
            break;
    }
}

void EnemyAI::Death() {
    StopAllCoroutines();
    CancelInvoke();
    move_.Abandon(animator.get());
    enableAI = false;
    isDead = true;
    if (animator) animator->SetAnimatorBool("isDead", true);
    Move(engine::Vector3::zero(), 0.0f);
    EnemyManager::RemoveEnemyFromList(&gameObject());
    int defaultLayer = engine::LayerMask::NameToLayer("Default");
    gameObject().layer = defaultLayer >= 0 ? defaultLayer : 0;
    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED)
        StartCoroutine(GroundHit(), "GroundHit");
    else if (animator)
        animator->SetAnimatorTrigger("Death");
    PlaySfxAt("EnemyDeath", transform().position());
    // The fallen opponent stays on the mat until the next round's load clears the ring.
    SetState(UNITSTATE::DEATH);
    FightEvents::Raise(FightEventKind::Death, &gameObject());
    OnUnitDestroy.Invoke(&gameObject());
}

}  // namespace game
