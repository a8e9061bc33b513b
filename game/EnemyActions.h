// What an opponent can do, apart from deciding: measure the player's range, walk, keep its
// distance, attack from its list, take hits (reactions, random blocks, knock-downs, hits on the
// floor) and probe for ground, walls and pitfalls. EnemyAI adds the decisions on top.
// Velocities wait in the pending pair (fixedVelocity, updateVelocity) for the next physics step.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/HandlerList.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/DIRECTION.h"
#include "game/DamageObject.h"
#include "game/ENEMYTACTIC.h"
#include "game/IDamagable.h"
#include "game/IFighterRole.h"
#include "game/RANGE.h"
#include "game/UNITSTATE.h"
#include "game/detail/CurrentMove.h"
#include "game/detail/PendingVelocity.h"

namespace engine {
class Rigidbody;
class CapsuleCollider;
}  // namespace engine

namespace game {

class UnitAnimator;

class EnemyActions : public engine::MonoBehaviour,
                     public IDamagable,
                     public IFighterRole,
                     public detail::PendingVelocity {
public:
    using Attack = std::shared_ptr<DamageObject>;

    // Raised with the opponent's object when it dies (or DestroyUnit is called).
    static inline engine::HandlerList<engine::GameObject*> OnUnitDestroy;
    // Kept for other code; the opponent's own behaviour does not read them.
    static inline engine::Ref<EnemyActions> enemyA;
    static inline engine::Ref<EnemyActions> enemyActions;
    static inline bool weaponChecker = false;

    EnemyActions();

    engine::Ref<engine::GameObject> target;  // the player's fighter (tagged "Player")
    engine::Ref<UnitAnimator> animator;
    engine::Ref<engine::GameObject> GFX;  // the model
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::CapsuleCollider> capsule;

    std::vector<Attack> AttackList;
    bool PickRandomAttack = false;
    float hitZRange = 2.0f;
    float defendChance = 0.0f;  // percent
    float hitRecoveryTime = 0.4f;
    float standUpTime = 1.1f;
    bool canDefendDuringAttack = false;
    bool AttackPlayerAirborne = false;
    Attack lastAttack;
    int AttackCounter = 0;
    bool canHitEnemies = false;
    bool canHitDestroyableObjects = false;
    float lastAttackTime = 0.0f;  // seconds of game time
    bool pickARandomName = false;
    std::optional<engine::TextAsset> enemyNamesList;  // one name per line
    std::string enemyName;                            // shown on the HUD

    float attackRangeDistance = 1.4f;
    float closeRangeDistance = 2.0f;
    float midRangeDistance = 3.0f;
    float farRangeDistance = 4.5f;
    float RangeMarging = 1.0f;  // dead band of the distance-keeping tactics
    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float sightDistance = 10.0f;
    float attackInterval = 1.2f;  // seconds between attacks, at least
    float rotationSpeed = 15.0f;  // radians per second
    float lookaheadDistance = 0.0f;
    bool ignoreCliffs = false;
    float KnockdownTimeout = 0.0f;  // seconds on the floor
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    engine::LayerMask HitLayerMask;    // set at start
    engine::LayerMask CollisionLayer;  // ground and walls
    bool randomizeValues = true;
    float zSpreadMultiplier = 2.0f;

    RANGE range = RANGE::FARRANGE;
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
    UNITSTATE enemyState = UNITSTATE::IDLE;
    DIRECTION currentDirection = static_cast<DIRECTION>(0);
    bool targetSpotted = false;
    bool cliffSpotted = false;
    bool wallspotted = false;
    bool isGrounded = false;
    bool isDead = false;
    engine::Vector3 moveDirection;
    float distance = 0.0f;
    engine::Vector3 distanceToTarget;
    float ZSpread = 0.0f;

    std::vector<UNITSTATE> NoMovementStates{UNITSTATE::DEATH,
                                            UNITSTATE::ATTACK,
                                            UNITSTATE::DEFEND,
                                            UNITSTATE::GROUNDHIT,
                                            UNITSTATE::HIT,
                                            UNITSTATE::IDLE,
                                            UNITSTATE::KNOCKDOWNGROUNDED,
                                            UNITSTATE::STANDUP};
    std::vector<UNITSTATE> HitableStates{UNITSTATE::ATTACK,  UNITSTATE::DEFEND, UNITSTATE::HIT,
                                         UNITSTATE::IDLE,    UNITSTATE::KICK,   UNITSTATE::PUNCH,
                                         UNITSTATE::STANDUP, UNITSTATE::WALK,   UNITSTATE::KNOCKDOWNGROUNDED};
    std::vector<UNITSTATE> defendableStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND};

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    RANGE GetDistanceToTarget();
    void WalkTo(float proximityRange, float movementMargin);
    void Move(engine::Vector3 vector, float speed);
    void ATTACK();
    void ForeGunTriggerSet();
    // The attack's or the block's clip says it is over (the unit animator relays it); see
    // IFighterRole. The AI's own decisions to stand ready go through standReady.
    void Ready() override;
    void LookAtTarget(const engine::GameObject* t);
    void TurnToDir(DIRECTION dir);
    void TurnToDir(int dir) { TurnToDir(static_cast<DIRECTION>(dir)); }

    void Hit(std::shared_ptr<DamageObject> d) override;
    void Defend();
    void CheckForHit() override;
    engine::Routine KnockDownSequence(engine::Ref<engine::GameObject> inflictor);
    engine::Routine GroundHit();
    void DestroyUnit();

    bool IsGrounded();
    bool WallSpotted();
    bool PitfallSpotted();

    void SetRandomValues();
    void SetZSpread();
    std::string GetRandomName();
    void SetEnemyTactic(ENEMYTACTIC tactic) { enemyTactic = tactic; }

    // Writes enemyState and the fighter's UnitState, which other fighter code reads.
    void SetState(UNITSTATE state);
    bool IsInStates(const std::vector<UNITSTATE>& states) const;

    // The fighter role; the weapon bone is the AI's.
    DIRECTION Facing() const override { return currentDirection; }
    engine::Transform* WeaponBone() const override { return nullptr; }
    UNITSTATE CurrentState() const override { return enemyState; }
    bool InJump() const override { return false; }
    bool IsDead() const override { return isDead; }

protected:
    // State IDLE, trigger "Idle", "MovementSpeed" 0, no movement: the end of a move or reaction,
    // and what the AI does when it waits.
    void standReady();
    // Ends move `serial` with standReady after `delay`, unless another move has begun by then.
    void readyAfter(float delay, std::uint64_t serial);
    // Plays the attack: trigger, bookkeeping, Ready after its duration, next list entry.
    void performAttack(const Attack& a);
    void playSourceOf(const std::string& objectName) const;
    void setMovementSpeed(float value);
    void setAnimatorDirection();

    detail::CurrentMove move_;
};

}  // namespace game
