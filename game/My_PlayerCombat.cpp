// Attack chains, ground attacks, the jump kick, the defence stance and the hit test; then the
// receiving side: hits, blocks, the knock-down sequence, death and the game-over restart.
#include "game/My_PlayerCombat.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/EnemyManager.h"
#include "game/FightEvents.h"
#include "game/FighterWeapons.h"
#include "game/My_PlayerMovement.h"
#include "game/SoundEffects.h"
#include "game/UnitAnimator.h"
#include "game/UnitState.h"
#include "game/detail/FightServices.h"
#include "game/detail/HitBox.h"
#include "game/detail/KnockDownArc.h"
#include "game/detail/OpeningFacing.h"
#include "game/detail/RootMotion.h"
#include "kit/InputManager.h"
#include "kit/UIManager.h"

namespace game {

using engine::Vector3;

namespace {

bool contains(const std::vector<UNITSTATE>& states, UNITSTATE s) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

}  // namespace

My_PlayerCombat::My_PlayerCombat() {
    // Death and the restart routine are reached by name, so these strings must match the ones the
    // callers use.
    OnMessage("Death", [this](const engine::MessageArg&) { Death(); });
    RegisterCoroutine("ReStartLevel", [this] { return ReStartLevel(); });
}

void My_PlayerCombat::Start() {
    const std::string& who = gameObject().name;
    // References set beforehand are kept; only empty ones are looked up. A missing animator, state
    // or body is logged and the component carries on, which is why later code tests these pointers
    // before use.
    if (!animator) animator = GetComponentInChildren<UnitAnimator>();
    if (!playerState) playerState = GetComponent<UnitState>();
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!inputManager) inputManager = FighterInput::Find();
    EnemyLayer = engine::LayerMask::NameToLayer("Enemy");
    DestroyableObjectLayer = engine::LayerMask::NameToLayer("DestroyableObject");
    EnvironmentLayer = engine::LayerMask::NameToLayer("Environment");
    HitLayerMask.value = engine::LayerMask::GetMask({"Enemy", "DestroyableObject"});
    if (!animator) engine::Debug::LogError("No player animator found inside " + who);
    if (!playerState) engine::Debug::LogError("No playerState component found on " + who);
    if (!rb) engine::Debug::LogError("No rigidbody component found on " + who);
    // Hit ignores a blow in any state outside HitableStates, so adding these two opens the jump
    // and the jump kick to hits.
    if (!invulnerableDuringJump) {
        HitableStates.push_back(UNITSTATE::JUMPING);
        HitableStates.push_back(UNITSTATE::JUMPKICK);
    }
    // The first blows reach and the first pushes have a direction before any sideways input.
    if (currentDirection == 0) {
        // Zero means no facing yet. isFacingTarget is false for both sides at zero, and TurnToDir
        // needs 1 or -1.
        currentDirection = detail::OpeningFacing(transform().position(), "Enemy");
        TurnToDir(currentDirection);
    }
}

void My_PlayerCombat::OnEnable() {
    input_.Connect([this](float x, float y) { MovementInputEvent(x, y); },
                   [this](INPUTACTION a) { CombatInputEvent(a); });
}

void My_PlayerCombat::OnDisable() { input_.Disconnect(); }

// Without a UnitState the fighter reads as IDLE and setState does nothing, so callers need no null
// test.
UNITSTATE My_PlayerCombat::state() const { return playerState ? playerState->currentState : UNITSTATE::IDLE; }

bool My_PlayerCombat::InJump() const {
    auto* movement = GetComponent<My_PlayerMovement>();
    return movement && movement->jumpInProgress;
}

void My_PlayerCombat::setState(UNITSTATE s) {
    if (playerState) playerState->SetState(s);
}

void My_PlayerCombat::Update() {
    input_.Refresh();
    if (!inputManager) inputManager = input_.manager();
    // This flag comes from the animator and decides which attacks are open. It is not
    // IsGrounded(), the ray test that Hit and the knock-down use.
    if (animator && animator->animator) isGrounded = animator->animator->GetBool("isGrounded");
    // Runs every frame, with the key up as well, and Defend(false) sets IDLE. A state added to
    // DefendStates is therefore overwritten with IDLE on the next grounded frame without the key.
    if (!isDead && isGrounded && contains(DefendStates, state()))
        Defend(inputManager && inputManager->isDefendKeyDown());
}

void My_PlayerCombat::FixedUpdate() { ApplyPendingVelocity(rb.get()); }

// Root motion moves the model; the fighter's root takes the displacement along its facing.
void My_PlayerCombat::LateUpdate() {
    detail::TakeRootMotion(animator.get(), transform(), static_cast<float>(-currentDirection));
}

void My_PlayerCombat::MovementInputEvent(float x, float /*y*/) {
    // The sign is turned round: x = 0.7 gives -1 and x = -0.7 gives 1. Zero leaves the last facing
    // in place, so a fighter who stops keeps looking the same way.
    if (x != 0.0f) currentDirection = engine::Mathf::RoundToInt(engine::Mathf::Sign(-x));
}

void My_PlayerCombat::Defend(bool defend) {
    if (animator) animator->SetAnimatorBool("Defend", defend);
    if (!defend) {
        setState(UNITSTATE::IDLE);
        return;
    }
    int dir = currentDirection;
    if (!canTurnWhileDefending) {
        int yaw = engine::Mathf::RoundToInt(transform().eulerAngles().y);
        // Reads the facing back from the model's rotation, so input during the stance cannot turn
        // the fighter. TurnToDir(1) gives a yaw of 180, which falls in the range and yields 1;
        // TurnToDir(-1) gives 0 and yields -1.
        dir = (yaw >= 180 && yaw <= 256) ? 1 : -1;
        currentDirection = dir;
    }
    TurnToDir(dir);
    // Stop once, on entering the stance: later frames leave the body alone, so the push of a
    // blocked hit plays out.
    if (state() != UNITSTATE::DEFEND) SetVelocity(Vector3::zero());
    setState(UNITSTATE::DEFEND);
}

// Takes 1 or -1 only: 1 looks along negative z, -1 along positive z. Zero would leave no direction
// to look in.
void My_PlayerCombat::TurnToDir(int dir) {
    transform().SetRotation(engine::Quaternion::LookRotation(Vector3::forward() * static_cast<float>(-dir)));
}

// With an attack at 10.0 s, a duration of 0.5 and a comboResetTime of 0.5, the next press
// continues the chain until just before 11.0 s. Before the first attack the window is closed.
bool My_PlayerCombat::chainWindowOpen() const {
    return lastAttack && engine::Time::time < lastAttackTime + lastAttack->duration + lastAttack->comboResetTime;
}

void My_PlayerCombat::CombatInputEvent(INPUTACTION action) {
    if (!contains(AttackStates, state()) || isDead) return;
    UNITSTATE s = state();
    FighterWeapons* weapons = FighterWeapons::instance;

    // A grounded punch is tried in a fixed order: pick up an item in reach, use the held weapon,
    // strike an enemy on the ground, and only then the combo. Each of the first three uses up the
    // press.
    if (action == INPUTACTION::PUNCH) {
        if (isGrounded && weapons && weapons->HasItemInRange(*this) && !weapons->HoldsWeapon(*this)) {
            weapons->InteractWithItem(*this);
            return;
        }
        if (isGrounded && weapons && weapons->HoldsWeapon(*this)) {
            weapons->UseCurrentWeapon(*this);
            return;
        }
        if (s != UNITSTATE::PUNCH && isGrounded && NearbyEnemyDown()) {
            // The press is spent even when GroundPunchData has no trigger, so no standing punch is
            // thrown over a lying enemy.
            if (hasTrigger(GroundPunchData)) doAttack(GroundPunchData, UNITSTATE::GROUNDPUNCH, INPUTACTION::PUNCH);
            return;
        }
    }

    // -1 stands for before the first entry, so a chain continued after changing buttons begins at
    // entry 0.
    if (resetComboChainOnChangeCombo && action != lastAttackInput) attackNum = -1;

    if (action == INPUTACTION::PUNCH) {
        int last = static_cast<int>(PunchCombo.size()) - 1;
        if (s != UNITSTATE::PUNCH && s != UNITSTATE::KICK && isGrounded) {
            // With three entries last is 2: inside the window 0 goes to 1 and 1 to 2, while from
            // 2, or after the window, the chain starts at 0. An empty combo has last = -1, so
            // index 0 fails the check below and nothing plays.
            if (chainWindowOpen() && !continuePunchCombo && attackNum < last)
                ++attackNum;
            else
                attackNum = 0;
            if (attackNum <= last && hasTrigger(PunchCombo[static_cast<std::size_t>(attackNum)]))
                doAttack(PunchCombo[static_cast<std::size_t>(attackNum)], UNITSTATE::PUNCH, INPUTACTION::PUNCH);
            return;
        }
        // A press during a running punch only queues the next one, which finishMove starts.
        // Further presses add nothing, and none is queued on the last entry. The two continue
        // flags exclude each other.
        if (s == UNITSTATE::PUNCH && !continuePunchCombo && isGrounded && attackNum < last) {
            continuePunchCombo = true;
            continueKickCombo = false;
            return;
        }
        // On the ground nothing is left to do for this press; in the air a punch becomes the jump
        // kick.
        if (isGrounded) return;
        jumpKick();
        return;
    }

    if (action == INPUTACTION::KICK) {
        if (!isGrounded) {
            jumpKick();
            return;
        }
        if (s != UNITSTATE::KICK && NearbyEnemyDown()) {
            if (hasTrigger(GroundKickData)) doAttack(GroundKickData, UNITSTATE::GROUNDKICK, INPUTACTION::KICK);
            return;
        }
        int last = static_cast<int>(KickCombo.size()) - 1;
        if (s != UNITSTATE::KICK && s != UNITSTATE::PUNCH) {
            // The same chain rule as for punches: the next entry inside the window, otherwise
            // entry 0.
            int index = (chainWindowOpen() && !continueKickCombo && attackNum < last) ? attackNum + 1 : 0;
            attackNum = index;
            // Kick entries play without a trigger check: an empty one still changes the state.
            if (index <= last && KickCombo[static_cast<std::size_t>(index)])
                doAttack(KickCombo[static_cast<std::size_t>(index)], UNITSTATE::KICK, INPUTACTION::KICK);
            return;
        }
        // Queues one follow-up kick for finishMove, as the punch branch does.
        if (s == UNITSTATE::KICK && !continueKickCombo && attackNum < last) {
            continueKickCombo = true;
            continuePunchCombo = false;
        }
    }
}

void My_PlayerCombat::jumpKick() {
    if (!hasTrigger(JumpKickData)) return;
    // Recorded as KICK even when a punch press started it, so the next punch counts as a change of
    // button. doAttack sets JUMPKICK before the coroutine starts, and that state keeps its loop
    // running.
    doAttack(JumpKickData, UNITSTATE::JUMPKICK, INPUTACTION::KICK);
    StartCoroutine(JumpKickInProgress(), "JumpKickInProgress");
}

void My_PlayerCombat::doAttack(const Move& d, UNITSTATE s, INPUTACTION inputAction) {
    if (!d) return;
    // The jump kick ends with the landing, not with a Ready.
    bool timed = s != UNITSTATE::JUMPKICK;
    // The serial ties the delayed Ready below to this very move, so a timer from an earlier move
    // can be told apart.
    std::uint64_t serial = move_.Begin(s, d->animTrigger, timed, animator.get());
    if (animator) animator->SetAnimatorTrigger(d->animTrigger);
    setState(s);
    lastAttack = d;
    // Written at each use, because the receiver learns who struck it from the move data alone.
    d->inflictor = &gameObject();
    lastAttackTime = engine::Time::time;
    lastAttackInput = inputAction;
    // CheckForHit places its hit box by this stored direction, so a change of facing after the
    // start does not move the blow to the other side.
    lastAttackDirection = currentDirection;
    TurnToDir(currentDirection);
    SetVelocity(Vector3::zero());
    if (timed) readyAfter(d->duration, serial);
}

void My_PlayerCombat::readyAfter(float delay, std::uint64_t serial) {
    // One delayed Ready at a time: the one of the move before would only be stale.
    CancelInvoke("Ready");
    // A move can end by this timer or by the clip's own Ready. Both ask move_ first, and
    // finishMove runs only when it accepts the one that came.
    Invoke("Ready", delay, [this, serial] {
        if (!isDead && move_.TakeTimerReady(serial, state())) finishMove();
    });
}

void My_PlayerCombat::Ready() {
    if (isDead) return;
    if (move_.TakeClipReady(state(), animator.get())) {
        finishMove();
        return;
    }
    // States other components put the fighter in (the pick-up, the weapon swing) end with
    // their own delayed Ready, as they always have.
    UNITSTATE s = state();
    if (s == UNITSTATE::PICKUPITEM || s == UNITSTATE::USEWEAPON || s == UNITSTATE::THROW) finishMove();
}

void My_PlayerCombat::finishMove() {
    // After a miss the queued follow-up is dropped. Setting the attack time to zero also closes
    // the chain window, so the next press starts the combo from its first entry.
    if (comboContinueOnHit && !targetHit) {
        continuePunchCombo = false;
        continueKickCombo = false;
        lastAttackTime = 0.0f;
    }
    if (continuePunchCombo || continueKickCombo) {
        // The choice is copied and both flags are cleared before the next move starts, so one
        // queued press gives one follow-up and a new press during that follow-up can queue again.
        bool punch = continuePunchCombo;
        continuePunchCombo = false;
        continueKickCombo = false;
        const std::vector<Move>& chain = punch ? PunchCombo : KickCombo;
        int last = static_cast<int>(chain.size()) - 1;
        // The same step as in CombatInputEvent: with three entries 0 goes to 1, 1 to 2 and 2 back
        // to 0. No window is tested, since the press came while the move was running.
        attackNum = attackNum < last ? attackNum + 1 : 0;
        if (attackNum <= last && hasTrigger(chain[static_cast<std::size_t>(attackNum)])) {
            if (punch)
                doAttack(chain[static_cast<std::size_t>(attackNum)], UNITSTATE::PUNCH, INPUTACTION::PUNCH);
            else
                doAttack(chain[static_cast<std::size_t>(attackNum)], UNITSTATE::KICK, INPUTACTION::KICK);
        }
        return;
    }
    setState(UNITSTATE::IDLE);
}

void My_PlayerCombat::CheckForHit() {
    if (!lastAttack || isDead) return;
    // The impact of a clip the fighter was knocked or hit out of lands nowhere.
    UNITSTATE s = state();
    if (s == UNITSTATE::HIT || s == UNITSTATE::KNOCKDOWN || s == UNITSTATE::STANDUP || s == UNITSTATE::DEATH) return;
    auto colliders = detail::HitBox::Of(transform().position(), *lastAttack, lastAttackDirection, hitZRange)
                         .Touching(HitLayerMask.value);
    for (engine::Collider* c : colliders) {
        // Colliders without an IDamagable are passed over. finishMove reads targetHit to decide
        // whether a combo may go on, and an empty box clears it.
        if (auto* target = c->gameObject().GetComponent<IDamagable>()) {
            target->Hit(lastAttack);
            targetHit = true;
        }
    }
    if (colliders.empty()) targetHit = false;
    if (lastAttackInput == INPUTACTION::WEAPONATTACK && targetHit && FighterWeapons::instance)
        FighterWeapons::instance->WeaponHitSomething(*this);
}

bool My_PlayerCombat::isFacingTarget(const engine::GameObject* g) const {
    if (!g) return false;
    float gx = g->transform().position().x, x = transform().position().x;
    // Direction 1 is positive x: a fighter at x 2 facing 1 faces an enemy at x 5 but not one at x
    // 0. A target at exactly the same x is faced from neither side.
    return (gx > x && currentDirection == 1) || (gx < x && currentDirection == -1);
}

bool My_PlayerCombat::NearbyEnemyDown() {
    engine::GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& entry : EnemyManager::activeEnemies) {
        engine::GameObject* enemy = entry.get();
        if (!enemy || !isFacingTarget(enemy)) continue;
        float distance = Vector3::Distance(transform().position(), enemy->transform().position());
        if (distance < GroundAttackDistance && distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    if (!nearest) return false;
    auto* role = nearest->GetComponent<IFighterRole>();
    return role && role->CurrentState() == UNITSTATE::KNOCKDOWNGROUNDED;
}

// Tests the hit box on every frame after the first 0.1 s instead of at one impact frame, until
// something else changes the state from JUMPKICK. It uses the current facing, not the stored one.
engine::Routine My_PlayerCombat::JumpKickInProgress() {
    if (animator) animator->SetAnimatorBool("JumpKickActive", true);
    std::vector<engine::Ref<engine::GameObject>> alreadyHit;
    co_await engine::WaitForSeconds{0.1f};
    while (state() == UNITSTATE::JUMPKICK) {
        if (lastAttack) {
            auto colliders = detail::HitBox::Of(transform().position(), *lastAttack, currentDirection, hitZRange)
                                 .Touching(HitLayerMask.value);
            for (engine::Collider* c : colliders) {
                engine::GameObject* go = &c->gameObject();
                bool seen = std::any_of(alreadyHit.begin(), alreadyHit.end(), [&](const auto& r) { return r == go; });
                if (seen) continue;
                // Noted before the target test, so one kick strikes an object at most once,
                // however many frames they overlap.
                alreadyHit.emplace_back(go);
                if (auto* target = go->GetComponent<IDamagable>()) {
                    target->Hit(lastAttack);
                    detail::ShakeCamera(0.1f);
                }
            }
        }
        co_await engine::NextFrame{};
    }
}

// ---- taking hits ----

void My_PlayerCombat::Hit(std::shared_ptr<DamageObject> d) {
    if (!d) {
        engine::Debug::Log("d not found");
        return;
    }
    float now = engine::Time::time;
    // Refused blows leave no trace, as this comes before every side effect. With a hitThreshold of
    // 0.2 and the last hit at 10.0 s, blows before 10.2 s are dropped.
    if (now < LastHitTime + hitThreshold || !contains(HitableStates, state())) return;

    // Drops the delayed Ready of the move this blow interrupts. It applies to blocked hits as
    // well.
    CancelInvoke();
    shakeCamera(0.1f);

    engine::GameObject* attacker = d->inflictor.get();
    bool facingAttacker = isFacingTarget(attacker);
    // A hit without an attacker never counts as faced, so it is blocked only when
    // blockAttacksFromBehind is set. A blocked hit returns before the counter and LastHitTime, so
    // it neither adds to a knock-down nor delays the next hit.
    if (state() == UNITSTATE::DEFEND && !d->DefenceOverride && (facingAttacker || blockAttacksFromBehind)) {
        FightEvents::Raise(FightEventKind::Block, &gameObject(), attacker, 0, d.get());
        Defend(*d);
        return;
    }

    if (animator) animator->SetAnimatorBool("Defend", false);
    // Must come before LastHitTime is renewed: the counter measures the gap since the previous
    // blow, and that gap would otherwise be zero.
    UpdateHitCounter();
    LastHitTime = now;
    if (animator) animator->ShowHitEffect();

    // A true result ends the handling, with no knock-down, hit animation or push after it.
    if (detail::TakeHit(gameObject(), attacker, *d)) return;

    // Enough blows in a row, being off the ground or a knockDown move each suffice. A fighter
    // already in KNOCKDOWN does not start the fall again.
    if ((hitKnockDownCount >= knockdownHitCount || !IsGrounded() || d->knockDown) && state() != UNITSTATE::KNOCKDOWN) {
        hitKnockDownCount = 0;
        FightEvents::Raise(FightEventKind::KnockDown, &gameObject(), attacker);
        // An earlier sequence may still be in its stand-up wait; left running, it would set IDLE
        // in the middle of the new fall.
        StopCoroutine("KnockDownSequence");
        StartCoroutine(KnockDownSequence(d->inflictor), "KnockDownSequence");
        playSfxAboveFighter(d->hitSFX);
        playSfxAboveFighter(knockdownVoiceSFX);
        return;
    }

    if (animator) animator->SetAnimatorTrigger("Hit" + std::to_string(engine::Random::Range(1, 3)));
    SetVelocity(Vector3::zero());
    setState(UNITSTATE::HIT);
    push(facingAttacker ? -1.5f : 1.5f);
    playSfxAboveFighter(d->hitSFX);
    playSfxAboveFighter(hitVoiceSFX);
    // The recovery uses the same delayed Ready as attacks, with a new serial, so finishMove
    // returns the fighter to IDLE after hitRecoveryTime.
    readyAfter(hitRecoveryTime, move_.Begin(UNITSTATE::HIT, "", false, animator.get()));
}

void My_PlayerCombat::Defend(const DamageObject& d) {
    if (animator) animator->ShowDefendEffect();
    playSfxAboveFighter(defenceHitSFX);
    // The sign depends on where the attacker stands: negative when the fighter faces it, positive
    // when struck from behind or by nobody.
    push(isFacingTarget(d.inflictor.get()) ? -hitKnockBackForce : hitKnockBackForce);
}

// With a reset time of 2, blows at 10, 11 and 12.5 s following a longer pause count 1, 2 and 3. A
// gap of 2 s or more starts again at 1.
void My_PlayerCombat::UpdateHitCounter() {
    float now = engine::Time::time;
    if (now - LastHitTime < static_cast<float>(hitKnockDownResetTime))
        ++hitKnockDownCount;
    else
        hitKnockDownCount = 1;
    LastHitTime = now;
}

bool My_PlayerCombat::IsGrounded() {
    auto* capsule = GetComponent<engine::CapsuleCollider>();
    Vector3 centre = capsule ? capsule->center : Vector3::zero();
    float halfHeight = capsule ? capsule->height * 0.5f : 0.0f;
    // A layer index below zero would be an invalid shift. The mask is then 0 and matches nothing,
    // so the fighter counts as airborne and Hit turns unblocked blows into knock-downs.
    int environment = EnvironmentLayer >= 0 ? (1 << EnvironmentLayer) : 0;
    // The ray starts at the capsule's centre and reaches 0.1 below its foot: a height of 2 gives a
    // length of 1.1.
    return engine::Physics::Raycast(transform().position() + centre, Vector3::down(), halfHeight + 0.1f, environment);
}

// Takes the reference by value because the coroutine runs on after Hit has returned, and the
// attacker may be gone by then.
engine::Routine My_PlayerCombat::KnockDownSequence(engine::Ref<engine::GameObject> inflictor) {
    setState(UNITSTATE::KNOCKDOWN);
    // The interrupted move is given up, so its late Ready cannot end the knock-down.
    move_.Abandon(animator.get());
    if (animator) animator->StopAllCoroutines();
    // The fall starts showing with the blow: no frame of the attack it cut short plays on.
    if (animator) animator->SetAnimatorTrigger("KnockDown_Up");
    co_await engine::WaitForFixedUpdate{};

    engine::GameObject* attacker = inflictor.get();
    // The fighter turns towards the attacker: one at x 5 against a fighter at x 2 gives 1. Without
    // an attacker the result is -1.
    int dir = (attacker && attacker->transform().position().x > transform().position().x) ? 1 : -1;
    currentDirection = dir;
    TurnToDir(dir);
    if (auto* movement = GetComponent<My_PlayerMovement>()) {
        // A jump in progress ends here, and the movement's coroutines stop so that they do not act
        // on the body during the flight. Its own direction is set too, so both components agree on
        // the facing.
        movement->jumpInProgress = false;
        movement->StopAllCoroutines();
        movement->currentDirection = dir;
        movement->LookToDir(dir);
    }

    // One description serves both the flight and the slide, so they share the same direction and
    // forces. The ground test is passed as a function because its answer changes during the fall.
    detail::KnockDownArc arc{rb, this, [this] { return IsGrounded(); }, animator, KnockbackForce, KnockdownUpForce,
                             dir};
    co_await detail::KnockDownFlight(arc);

    if (animator) animator->SetAnimatorTrigger("KnockDown_End");
    shakeCamera(0.3f);
    if (animator) animator->ShowDustEffectLand();
    PlaySfxAt("Drop", transform().position());

    co_await detail::KnockDownSlide(arc, detail::SlidePace::FrameUpdate);

    SetVelocity(Vector3::zero());
    // The fighter lies still for KnockdownTimeout, then stands up for KnockdownStandUpTime before
    // it is IDLE again. Death stops this coroutine, so the last write cannot bring a dead fighter
    // back to IDLE.
    co_await engine::WaitForSeconds{KnockdownTimeout};
    if (animator) animator->SetAnimatorTrigger("StandUp");
    if (playerState) playerState->currentState = UNITSTATE::STANDUP;
    FightEvents::Raise(FightEventKind::StandUp, &gameObject());
    co_await engine::WaitForSeconds{KnockdownStandUpTime};
    if (playerState) playerState->currentState = UNITSTATE::IDLE;
}

void My_PlayerCombat::Death() {
    if (isDead) return;
    // Set first, so a second Death message does nothing. Coroutines and timers stop before the
    // state becomes DEATH, which leaves no knock-down or delayed Ready to overwrite it.
    isDead = true;
    StopAllCoroutines();
    if (animator) animator->StopAllCoroutines();
    CancelInvoke();
    move_.Abandon(animator.get());
    // The unit state says what the fighter is: no Ready, input or hit moves it on from here.
    setState(UNITSTATE::DEATH);
    FightEvents::Raise(FightEventKind::Death, &gameObject());
    SetVelocity(Vector3::zero());
    playSfxAboveFighter(DeathVoiceSFX);
    if (animator) animator->SetAnimatorBool("Death", true);
    EnemyManager::PlayerHasDied();
    engine::Debug::Log("ded");
}

engine::Routine My_PlayerCombat::ReStartLevel() {
    // The screen opens about 3.3 s after the start: 2 s of waiting, then the 1.3 s fade. Without a
    // screen manager the routine ends here and nothing opens.
    co_await engine::WaitForSeconds{2.0f};
    auto* screens = engine::FindObjectOfType<kit::UIManager>();
    if (!screens) co_return;
    screens->Fade(kit::UIFadeType::FadeOut, 1.3f, 0.0f);
    co_await engine::WaitForSeconds{1.3f};
    // The manager may have gone with a scene load during the fade.
    if (auto* still = engine::FindObjectOfType<kit::UIManager>()) {
        still->CloseAllMenus();
        still->ShowMenu("GameOver");
    }
}

void My_PlayerCombat::playSfxAboveFighter(const std::string& sfx) {
    // An empty name means no sound. The others play one unit above the fighter's root.
    if (!sfx.empty()) PlaySfxAt(sfx, transform().position() + Vector3::up());
}

void My_PlayerCombat::shakeCamera(float intensity) { detail::ShakeCamera(intensity); }

void My_PlayerCombat::push(float force) {
    if (animator) animator->AddForce(force);
}

}  // namespace game
