// The opponent's moves and reactions. Hits, blocks and knock-downs follow the same rules as the
// player's fighter, mirrored: an opponent facing d looks along world forward * d and attacks along
// world right * d.
#include "game/EnemyActions.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/EnemyManager.h"
#include "game/FightEvents.h"
#include "game/SoundEffects.h"
#include "game/UnitAnimator.h"
#include "game/UnitState.h"
#include "game/detail/FightServices.h"
#include "game/detail/HitBox.h"
#include "game/detail/KnockDownArc.h"
#include "game/detail/OpeningFacing.h"
#include "game/detail/RootMotion.h"

namespace game {

using engine::Vector3;

namespace {

bool isAimedAttack(const DamageObject& a) { return a.animTrigger == "FireGun" || a.animTrigger == "ThrowWeapon"; }

// The vertical part is left out so that a fall does not count as walking speed in the animator.
float horizontalSpeed(const engine::Rigidbody* body) {
    if (!body) return 0.0f;
    Vector3 v = body->velocity();
    return Vector3{v.x, 0.0f, v.z}.magnitude();
}

}  // namespace

EnemyActions::EnemyActions() {
    RegisterCoroutine("GroundHit", [this] { return GroundHit(); });
}

bool EnemyActions::IsInStates(const std::vector<UNITSTATE>& states) const {
    return std::find(states.begin(), states.end(), enemyState) != states.end();
}

// The state is kept twice, in enemyState and in the UnitState component. Change it through this
// method, or the two drift apart.
void EnemyActions::SetState(UNITSTATE state) {
    enemyState = state;
    if (auto* unit = GetComponent<UnitState>()) unit->SetState(state);
}

void EnemyActions::Start() {
    // References that are already set are kept; only the empty ones are looked up.
    if (!animator) animator = GetComponentInChildren<UnitAnimator>();
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!capsule) capsule = GetComponent<engine::CapsuleCollider>();
    if (!GFX && animator) GFX = &animator->gameObject();

    // Registering comes before counting, so ZSpread first holds this opponent's index among the
    // live ones: 0 for the first, 1 for the second.
    EnemyManager::enemyList.emplace_back(&gameObject());
    // Entries of opponents gone with an earlier load stay in the list; only live ones spread.
    ZSpread = static_cast<float>(EnemyManager::LiveEnemyCount()) - 1.0f;
    // The short delay lets opponents that start together all register before SetZSpread() reads
    // their number.
    Invoke("SetZSpread", 0.1f, [this] { SetZSpread(); });
    if (randomizeValues) SetRandomValues();
    if (pickARandomName) enemyName = GetRandomName();
    if (!target) target = engine::GameObject::FindWithTag("Player");
    // A facing of Left or Right set beforehand is kept; with another value the opponent picks its
    // opening side from where the player stands.
    if (currentDirection != DIRECTION::Left && currentDirection != DIRECTION::Right) {
        currentDirection = static_cast<DIRECTION>(detail::OpeningFacing(transform().position(), "Player"));
        setAnimatorDirection();
        TurnToDir(currentDirection);
    }
    EnemyManager::getActiveEnemies();
    // With ATTACK in this list, Hit() may turn a blow that arrives in the middle of an attack into
    // a block.
    if (canDefendDuringAttack) defendableStates.push_back(UNITSTATE::ATTACK);

    // This assignment replaces a mask set earlier, so the two flags below alone decide what else a
    // blow can reach.
    HitLayerMask.value = engine::LayerMask::GetMask({"Player"});
    if (canHitEnemies) HitLayerMask.value |= engine::LayerMask::GetMask({"Enemy"});
    if (canHitDestroyableObjects) HitLayerMask.value |= engine::LayerMask::GetMask({"DestroyableObject"});
}

// Move() only records a velocity; it is handed to the body here, on the physics step.
void EnemyActions::FixedUpdate() { ApplyPendingVelocity(rb.get()); }

// Root motion moves the model; the opponent's root takes the displacement along its facing.
void EnemyActions::LateUpdate() {
    detail::TakeRootMotion(animator.get(), transform(), static_cast<float>(ToInt(currentDirection)));
}

// ---- range and movement ----

RANGE EnemyActions::GetDistanceToTarget() {
    engine::GameObject* player = target.get();
    // Without a target, distance and distanceToTarget keep their last values.
    if (!player) return RANGE::FARRANGE;
    distanceToTarget = player->transform().position() - transform().position();
    distance = distanceToTarget.magnitude();
    float dx = std::fabs(distanceToTarget.x);
    float dz = std::fabs(distanceToTarget.z);
    // Attack range needs closeness on both axes. With hitZRange 2, a player within
    // attackRangeDistance along the line but 1 or more away in depth is only in CLOSERANGE, so the
    // opponent still has to line up.
    if (dx <= attackRangeDistance) return dz < hitZRange / 2.0f ? RANGE::ATTACKRANGE : RANGE::CLOSERANGE;
    if (dx < midRangeDistance) return RANGE::CLOSERANGE;
    if (dx <= closeRangeDistance) return RANGE::FARRANGE;
    if (distance < farRangeDistance) return RANGE::MIDRANGE;
    return RANGE::FARRANGE;
}

// Relies on the distance that GetDistanceToTarget() measured earlier in the frame and splits it
// into three bands. With proximityRange 3 and movementMargin 1 the opponent approaches at 3 or
// more, stands between 2 and 3, and backs off at 2 or less. The state is WALK in all three, so
// EnemyAI can decide again on the next frame.
void EnemyActions::WalkTo(float proximityRange, float movementMargin) {
    engine::GameObject* player = target.get();
    LookAtTarget(player);
    SetState(UNITSTATE::WALK);
    if (!player) return;

    // Adding the spread to the opponent's own position makes it head for a depth that far short of
    // the player's: with z 0.6 and the player at depth 0 it aims for -0.6. That keeps several
    // opponents from walking into one spot. Under ENGAGE a negative spread is clamped to 0.
    float z = enemyTactic == ENEMYTACTIC::ENGAGE ? engine::Mathf::Clamp(ZSpread, 0.0f, attackRangeDistance) : ZSpread;
    Vector3 d = player->transform().position() - (transform().position() + Vector3{0.0f, 0.0f, z});

    if (distance >= proximityRange) {
        // Set before the probes, because WallSpotted() and PitfallSpotted() look ahead along
        // moveDirection. If one of them objects, the code falls through, and an opponent beyond
        // its range stops.
        moveDirection = {d.x, 0.0f, d.z};
        if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
            Move(moveDirection.normalized(), walkSpeed);
            setMovementSpeed(horizontalSpeed(rb.get()));
            return;
        }
    }
    if (distance > proximityRange - movementMargin) {
        Move(Vector3::zero(), 0.0f);
        setMovementSpeed(0.0f);
        return;
    }
    // Too close: back off along the fight line.
    moveDirection = {-d.x, 0.0f, 0.0f};
    if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
        Move(moveDirection.normalized(), walkBackwardSpeed);
        // The sign tells the animator backing off from advancing. The speed is the body's current
        // one, since the velocity just requested has yet to be applied.
        setMovementSpeed(-horizontalSpeed(rb.get()));
    } else {
        Move(Vector3::zero(), 0.0f);
        setMovementSpeed(0.0f);
    }
}

// The state is read at the moment of the call, so callers change it first: ATTACK() sets ATTACK
// and standReady() sets IDLE before moving. In a NoMovementStates state the whole velocity becomes
// zero; otherwise the vertical part comes from the body and vector.y is ignored.
void EnemyActions::Move(Vector3 vector, float speed) {
    updateVelocity = true;
    if (IsInStates(NoMovementStates)) {
        fixedVelocity = Vector3::zero();
        return;
    }
    fixedVelocity = {vector.x * speed, detail::FallingVerticalSpeed(rb.get()), vector.z * speed};
}

void EnemyActions::setMovementSpeed(float value) {
    if (animator) animator->SetAnimatorFloat("MovementSpeed", value);
}

void EnemyActions::setAnimatorDirection() {
    if (animator) animator->currentDirection = currentDirection;
}

// A move can be ended by its clip, here, or by the timer of readyAfter(). Both ask move_ first, so
// that a Ready left over from an earlier move does not end the present one.
void EnemyActions::Ready() {
    if (!isDead && move_.TakeClipReady(enemyState, animator.get())) standReady();
}

void EnemyActions::readyAfter(float delay, std::uint64_t serial) {
    // At most one Ready timer is pending. The serial ties it to the move it was started for, in
    // case another begins before it fires.
    CancelInvoke("Ready");
    Invoke("Ready", delay, [this, serial] {
        if (!isDead && move_.TakeTimerReady(serial, enemyState)) standReady();
    });
}

void EnemyActions::standReady() {
    SetState(UNITSTATE::IDLE);
    if (animator) animator->SetAnimatorTrigger("Idle");
    setMovementSpeed(0.0f);
    Move(Vector3::zero(), 0.0f);
}

// currentDirection flips at once, while the body turns at no more than rotationSpeed radians per
// second. At rotationSpeed 10 and a 0.02-second frame that is about 11.5 degrees, so a half turn
// takes 16 frames. A target at the same x counts as Left.
void EnemyActions::LookAtTarget(const engine::GameObject* t) {
    if (!t) return;
    currentDirection = t->transform().position().x < transform().position().x ? DIRECTION::Right : DIRECTION::Left;
    setAnimatorDirection();
    float maxDegrees = rotationSpeed * engine::Time::deltaTime * engine::Mathf::Rad2Deg;
    engine::Quaternion goal =
        engine::Quaternion::LookRotation(Vector3::forward() * static_cast<float>(ToInt(currentDirection)));
    transform().SetRotation(engine::Quaternion::RotateTowards(transform().rotation(), goal, maxDegrees));
}

// Turns the body in one step and leaves currentDirection alone; callers that need both set the
// field themselves.
void EnemyActions::TurnToDir(DIRECTION dir) {
    transform().SetRotation(engine::Quaternion::LookRotation(Vector3::forward() * static_cast<float>(ToInt(dir))));
}

// ---- attacks ----

void EnemyActions::ATTACK() {
    // While the player is in a jump the attack is put off, not used up: state and lastAttackTime
    // stay unchanged, so EnemyAI asks again on the next frame.
    if (!AttackPlayerAirborne) {
        engine::GameObject* player = target.get();
        auto* role = player ? player->GetComponent<IFighterRole>() : nullptr;
        if (role && role->InJump()) return;
    }
    // An opponent without attacks stands ready instead of freezing in ATTACK.
    if (AttackList.empty()) {
        standReady();
        return;
    }
    SetState(UNITSTATE::ATTACK);
    Move(Vector3::zero(), 0.0f);
    // LookAtTarget() picks the side but turns only part of the way; TurnToDir() completes the turn
    // so that the blow starts squarely.
    LookAtTarget(target.get());
    TurnToDir(currentDirection);

    int count = static_cast<int>(AttackList.size());
    if (PickRandomAttack) AttackCounter = engine::Random::Range(0, count);
    // Brings an index outside the list back to 0, for instance after the list has become shorter.
    if (AttackCounter < 0 || AttackCounter >= count) AttackCounter = 0;

    const Attack& a = AttackList[static_cast<std::size_t>(AttackCounter)];
    // During the aim the state is already ATTACK, so EnemyAI makes no new decision. A blow that
    // gets past Hit()'s first checks cancels the aim through CancelInvoke().
    if (a && isAimedAttack(*a)) {
        // Guns and knives start after a 1.5-second aim.
        Invoke("ForeGunTriggerSet", 1.5f, [this] { ForeGunTriggerSet(); });
        return;
    }
    performAttack(a);
}

void EnemyActions::performAttack(const Attack& a) {
    // The state is ATTACK by now and no Ready is scheduled, so an empty entry has to lead back to
    // IDLE here.
    if (!a) {
        standReady();
        return;
    }
    std::uint64_t serial = move_.Begin(UNITSTATE::ATTACK, a->animTrigger, true, animator.get());
    if (animator) animator->SetAnimatorTrigger(a->animTrigger);
    lastAttack = a;
    // The target's Hit() reads the attacker from this record, to turn towards it and to name it in
    // fight events.
    a->inflictor = &gameObject();
    // The interval counts from the start of the strike, not its end: with attackInterval 1.2 and
    // duration 1.0 the opponent stands ready for only about 0.2 seconds.
    lastAttackTime = engine::Time::time;
    readyAfter(a->duration, serial);
    // Fixed order wraps around: with three attacks the index runs 0, 1, 2, 0.
    if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % static_cast<int>(AttackList.size());
}

// A missing object, or one without an AudioSource, simply makes no sound.
void EnemyActions::playSourceOf(const std::string& objectName) const {
    if (engine::GameObject* go = engine::GameObject::Find(objectName))
        if (auto* source = go->GetComponent<engine::AudioSource>()) source->Play();
}

void EnemyActions::ForeGunTriggerSet() {
    if (AttackList.empty()) return;
    // The index is checked again because 1.5 seconds have passed since ATTACK() chose it.
    if (AttackCounter < 0 || AttackCounter >= static_cast<int>(AttackList.size())) AttackCounter = 0;
    const Attack& a = AttackList[static_cast<std::size_t>(AttackCounter)];
    if (!a) return;
    if (a->animTrigger == "FireGun") {
        engine::Debug::Log("fire");
        playSourceOf("BulletFire");
    } else if (a->animTrigger == "ThrowWeapon") {
        playSourceOf("knifeThrow");
        engine::Debug::Log("knife");
    }
    engine::Debug::Log("gunhere" + a->animTrigger);
    performAttack(a);
}

void EnemyActions::CheckForHit() {
    // Only an attack under way lands: not the impact of a clip the opponent was hit out of.
    if (!lastAttack || isDead || enemyState != UNITSTATE::ATTACK) return;
    const DamageObject& a = *lastAttack;
    detail::HitBox box = detail::HitBox::Of(transform().position(), a, ToInt(currentDirection), hitZRange);
    for (engine::Collider* c : box.Touching(HitLayerMask.value)) {
        engine::GameObject& other = c->gameObject();
        // With canHitEnemies the mask includes the Enemy layer, so the box can touch the
        // opponent's own collider.
        if (&other == &gameObject()) continue;
        auto* damagable = other.GetComponent<IDamagable>();
        if (!damagable) continue;
        engine::Debug::Log("Damage" + std::to_string(a.damage));
        damagable->Hit(lastAttack);
    }
}

// ---- taking hits ----

void EnemyActions::Hit(std::shared_ptr<DamageObject> d) {
    // The outcomes are tried in order and the first that applies returns: ignored, blocked,
    // settled by TakeHit(), ground hit, knock-down, plain hit.
    if (!d) return;
    if (!IsInStates(HitableStates)) {
        if (lastAttack && lastAttack->animTrigger == "FireGun") playSourceOf("BulletFire");
        if (lastAttack && lastAttack->animTrigger == "ThrowWeapon") playSourceOf("knifeThrow");
        return;
    }
    bool floored = enemyState == UNITSTATE::KNOCKDOWNGROUNDED;
    // This must come before the cancelling below. A standing attack on a floored opponent would
    // otherwise stop the KnockDownSequence() that is due to stand it up, and it would stay down.
    if (floored && !d->isGroundAttack) return;

    // Drops the pending Ready, a running aim and earlier reactions, so that nothing from the
    // interrupted move ends the new reaction early.
    CancelInvoke();
    StopAllCoroutines();
    if (animator) {
        animator->CancelInvoke();
        animator->StopAllCoroutines();
    }
    Move(Vector3::zero(), 0.0f);
    // The opponent waits a full attackInterval after being hit.
    lastAttackTime = engine::Time::time;

    if ((enemyState == UNITSTATE::GROUNDHIT || floored) && !d->isGroundAttack) return;

    // defendChance is a percentage: at 30, draws 0 to 29 block. A blocked blow returns before
    // TakeHit() is reached, and a blow with DefenceOverride skips the draw.
    if (!d->DefenceOverride && IsInStates(defendableStates) &&
        static_cast<float>(engine::Random::Range(0, 100)) < defendChance) {
        FightEvents::Raise(FightEventKind::Block, &gameObject(), d->inflictor.get(), 0, d.get());
        Defend();
        return;
    }

    engine::GameObject* attacker = d->inflictor.get();
    Vector3 position = transform().position();
    PlaySfxAt(d->hitSFX, position);
    // The effect appears at the height of the blow: an attacker at height 0 with collHeight 1.2
    // gives 1.2. If the attacker is gone, the opponent's own height is the base.
    float effectHeight = (attacker ? attacker->transform().position().y : position.y) + d->collHeight;
    engine::Instantiate("HitEffect", Vector3{position.x, effectHeight, position.z}, engine::Quaternion::identity());
    detail::ShakeCamera(0.1f);

    // When this returns true, none of the reactions below may start, as they would overwrite the
    // state.
    if (detail::TakeHit(gameObject(), attacker, *d)) return;

    if (floored) {
        StopAllCoroutines();
        SetState(UNITSTATE::GROUNDHIT);
        StartCoroutine(GroundHit(), "GroundHit");
        return;
    }

    bool attackerOnPlusSide = attacker && attacker->transform().position().x > position.x;
    TurnToDir(attackerOnPlusSide ? DIRECTION::Left : DIRECTION::Right);

    if (d->knockDown) {
        FightEvents::Raise(FightEventKind::KnockDown, &gameObject(), attacker);
        StartCoroutine(KnockDownSequence(d->inflictor), "KnockDownSequence");
        return;
    }

    if (animator) animator->SetAnimatorTrigger("Hit" + std::to_string(engine::Random::Range(1, 3)));
    SetState(UNITSTATE::HIT);
    LookAtTarget(attacker);
    if (animator) animator->AddForce(-KnockbackForce);
    if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(&gameObject());
    // A hit ends by timer, after hitRecoveryTime, rather than by its clip. Begin() runs first and
    // supplies the serial for that timer.
    readyAfter(hitRecoveryTime, move_.Begin(UNITSTATE::HIT, "", false, animator.get()));
}

void EnemyActions::Defend() {
    // No timer is started here, so the Defend clip has to raise Ready; until then the opponent
    // stays in DEFEND, where EnemyAI by default decides nothing.
    SetState(UNITSTATE::DEFEND);
    // The block's clip ends it with its own Ready.
    move_.Begin(UNITSTATE::DEFEND, "Defend", true, animator.get());
    if (animator) {
        animator->ShowDefendEffect();
        animator->SetAnimatorTrigger("Defend");
    }
    PlaySfxAt("DefendHit", transform().position());
    setAnimatorDirection();
}

engine::Routine EnemyActions::GroundHit() {
    CancelInvoke();
    PlaySfxAt("EnemyGroundPunchHit", transform().position());
    if (animator) animator->SetAnimatorTrigger("GroundHit");
    co_await engine::WaitForSeconds{KnockdownTimeout};
    // EnemyAI::Death() also plays this routine for an opponent that dies on the floor; the check
    // keeps it from getting up after the wait.
    if (!isDead) {
        if (animator) animator->SetAnimatorTrigger("StandUp");
        FightEvents::Raise(FightEventKind::StandUp, &gameObject());
        // The state is not changed to STANDUP here: after a ground hit it stays GROUNDHIT until
        // the timer brings IDLE.
        readyAfter(standUpTime, move_.Begin(enemyState, "", false, animator.get()));
    }
}

// The reference is taken by value because the routine outlives the call in Hit(). It is resolved
// only after the first wait, by which time the attacker may be gone.
engine::Routine EnemyActions::KnockDownSequence(engine::Ref<engine::GameObject> inflictor) {
    SetState(UNITSTATE::KNOCKDOWN);
    // Gives up the interrupted move, so that a late Ready from its clip does not cut the fall
    // short.
    move_.Abandon(animator.get());
    // The fall starts showing with the blow: no frame of the attack it cut short plays on.
    if (animator) animator->SetAnimatorTrigger("KnockDown_Up");
    co_await engine::WaitForFixedUpdate{};

    engine::GameObject* attacker = inflictor.get();
    // Turns the opponent towards its attacker: with the attacker at x 4 and the opponent at 2, dir
    // is 1. A vanished attacker also gives 1.
    int dir = (!attacker || attacker->transform().position().x > transform().position().x) ? 1 : -1;
    currentDirection = static_cast<DIRECTION>(dir);
    setAnimatorDirection();
    TurnToDir(dir);

    // One arc serves both the flight and the slide, so it lives in the routine's frame across both
    // waits. IsGrounded() is passed in as the test for landing.
    detail::KnockDownArc arc{rb, this, [this] { return IsGrounded(); }, animator, KnockbackForce, KnockdownUpForce,
                             dir};
    co_await detail::KnockDownFlight(arc);

    if (animator) animator->SetAnimatorTrigger("KnockDown_End");
    PlaySfxAt("Drop", transform().position());
    setMovementSpeed(0.0f);
    if (animator) animator->ShowDustEffectLand();
    // From here on ground attacks can reach the opponent, during the slide as well as the wait.
    // Such a hit stops this routine, and GroundHit() takes over standing it up.
    SetState(UNITSTATE::KNOCKDOWNGROUNDED);
    Move(Vector3::zero(), 0.0f);
    detail::ShakeCamera(0.3f);
    if (animator) animator->ShowDustEffectLand();

    co_await detail::KnockDownSlide(arc, detail::SlidePace::PhysicsStep);

    Move(Vector3::zero(), 0.0f);
    // The time on the floor counts from the end of the slide, not from the landing.
    co_await engine::WaitForSeconds{KnockdownTimeout};
    SetState(UNITSTATE::STANDUP);
    if (animator) animator->SetAnimatorTrigger("StandUp");
    FightEvents::Raise(FightEventKind::StandUp, &gameObject());
    readyAfter(standUpTime, move_.Begin(UNITSTATE::STANDUP, "", false, animator.get()));
}

// Only tells the listeners; the object itself is not destroyed here.
void EnemyActions::DestroyUnit() { OnUnitDestroy.Invoke(&gameObject()); }

// ---- probes ----

bool EnemyActions::IsGrounded() {
    // Without a capsule the opponent never counts as grounded, so WalkTo() keeps it in place.
    if (!capsule) return isGrounded = false;
    engine::Bounds bounds = capsule->bounds();
    // The test reaches slightly below the feet. For a capsule of height 1.8 and radius 0.3 the
    // lower point lies 0.8 under the centre and the radius extends that to 1.1, which is 0.2 below
    // the feet.
    isGrounded = engine::Physics::CheckCapsule(bounds.center, bounds.center - Vector3::up() * (bounds.extents.y - 0.1f),
                                               capsule->radius, CollisionLayer.value);
    return isGrounded;
}

bool EnemyActions::WallSpotted() {
    float r = capsule ? capsule->radius : 0.0f;
    // The probe sits at the height of the capsule's centre, so a floor on the same layers is not
    // taken for a wall: with centre 0.9 and radius 0.3 it reaches down only to 0.6.
    Vector3 centre = transform().position() + (capsule ? capsule->center : Vector3::zero()) +
                     moveDirection.normalized() * lookaheadDistance;
    wallspotted = false;
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, r, CollisionLayer.value))
        if (CollisionLayer.value & (1 << c->gameObject().layer)) wallspotted = true;
    return wallspotted;
}

bool EnemyActions::PitfallSpotted() {
    // Clearing the flag matters beyond walking: EnemyAI::AI() does not attack while cliffSpotted
    // is set, and the flag keeps its value until the next probe.
    if (ignoreCliffs) return cliffSpotted = false;
    float r = capsule ? capsule->radius : 0.0f;
    // The ray starts 0.3 above the feet and is 1.0 long, so ground more than 0.7 below them counts
    // as a drop. With radius 0.3 and lookaheadDistance 0.5 it is cast 0.8 ahead when walking
    // straight along the line, and less far on a diagonal.
    Vector3 origin = transform().position() + Vector3::up() * 0.3f +
                     Vector3::right() * ((r + lookaheadDistance) * moveDirection.normalized().x);
    cliffSpotted = !engine::Physics::Raycast(origin, Vector3::down(), 1.0f, CollisionLayer.value);
    return cliffSpotted;
}

// ---- set-up ----

void EnemyActions::SetRandomValues() {
    // Each value gets its own draw and is scaled in place, on top of factors applied before
    // Start(). An attackInterval of 1.2 ends up between 0.84 and 1.8.
    walkSpeed *= engine::Random::Range(0.8f, 1.2f);
    walkBackwardSpeed *= engine::Random::Range(0.8f, 1.2f);
    attackInterval *= engine::Random::Range(0.7f, 1.5f);
    KnockdownTimeout *= engine::Random::Range(0.7f, 1.5f);
    KnockdownUpForce *= engine::Random::Range(0.8f, 1.2f);
    KnockbackForce *= engine::Random::Range(0.7f, 1.5f);
}

void EnemyActions::SetZSpread() {
    float n = static_cast<float>(EnemyManager::LiveEnemyCount());
    float r = capsule ? capsule->radius : 0.0f;
    // Turns the index from Start() into a depth offset centred on zero. Two opponents with radius
    // 0.3 and zSpreadMultiplier 2 get -0.6 and 0.6; a single one gets 0. Since the result replaces
    // the index, this must run only once.
    ZSpread = zSpreadMultiplier * (ZSpread - 0.5f * (n - 1.0f)) * 2.0f * r;
    if (ZSpread > attackRangeDistance) ZSpread = attackRangeDistance - 0.1f;
}

std::string EnemyActions::GetRandomName() {
    if (!enemyNamesList) {
        engine::Debug::Log(
            "no list of names was found, please create 'EnemyNames.txt' that contains a list of enemy names and put "
            "it in the 'Resources' folder.");
        return {};
    }
    std::vector<std::string> lines;
    std::istringstream text(enemyNamesList->text);
    for (std::string line; std::getline(text, line);) {
        // Lists saved with Windows line ends would otherwise leave a carriage return at the end of
        // each name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.empty()) return {};
    // Blank lines are drawn again. The limit of 100 draws ends the search when the list holds
    // nothing but blank lines, and the name is then empty.
    for (int draw = 0; draw < 100; ++draw) {
        const std::string& name =
            lines[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
        if (!name.empty()) return name;
    }
    return {};
}

}  // namespace game
