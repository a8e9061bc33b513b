// The player's fighting: punch and kick chains, ground attacks on a floored opponent, the jump
// kick, the defence stance and the hit test (the model's "Check4Hit" event), and the other side
// of a fight: hit reactions, blocks, knock-downs with stand-up, and death. Weapons and pick-ups go
// through FighterWeapons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/DamageObject.h"
#include "game/FighterInput.h"
#include "game/IDamagable.h"
#include "game/IFighterRole.h"
#include "game/INPUTACTION.h"
#include "game/UNITSTATE.h"
#include "game/detail/CurrentMove.h"
#include "game/detail/PendingVelocity.h"

namespace engine {
class Rigidbody;
}  // namespace engine
namespace kit {
class InputManager;
}  // namespace kit

namespace game {

class UnitAnimator;
class UnitState;

// The pending velocity (fixedVelocity, updateVelocity, SetVelocity) is applied at every physics
// step, whatever the state.
class My_PlayerCombat : public engine::MonoBehaviour,
                        public IDamagable,
                        public IFighterRole,
                        public detail::PendingVelocity {
public:
    using Move = std::shared_ptr<DamageObject>;

    My_PlayerCombat();

    engine::Ref<UnitAnimator> animator;
    engine::Ref<UnitState> playerState;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<kit::InputManager> inputManager;
    // The hand bone weapon models attach to (set in the blueprint).
    engine::Ref<engine::Transform> weaponBone;

    // Attacks.
    float hitZRange = 2.0f;  // depth of every hit box
    int attackNum = -1;
    std::vector<Move> PunchCombo;
    std::vector<Move> KickCombo;
    Move JumpKickData;
    Move GroundPunchData;
    Move GroundKickData;
    Move lastAttack;
    bool comboContinueOnHit = true;
    bool resetComboChainOnChangeCombo = false;
    bool canTurnWhileDefending = false;
    float GroundAttackDistance = 1.5f;
    // 1 = Left, -1 = Right; 0 until the fighter starts, which faces it towards its opponent.
    int currentDirection = 0;
    bool continuePunchCombo = false;
    bool continueKickCombo = false;
    float lastAttackTime = 0.0f;
    bool targetHit = false;
    int EnemyLayer = 0;
    int DestroyableObjectLayer = 0;
    int EnvironmentLayer = 0;
    engine::LayerMask HitLayerMask;
    bool isGrounded = false;
    INPUTACTION lastAttackInput = INPUTACTION::NONE;
    int lastAttackDirection = 0;
    std::vector<UNITSTATE> AttackStates{UNITSTATE::IDLE,  UNITSTATE::WALK, UNITSTATE::JUMPING,
                                        UNITSTATE::PUNCH, UNITSTATE::KICK, UNITSTATE::DEFEND};
    std::vector<UNITSTATE> DefendStates{UNITSTATE::IDLE, UNITSTATE::DEFEND, UNITSTATE::WALK};

    // Taking hits.
    bool blockAttacksFromBehind = false;
    bool invulnerableDuringJump = false;
    float hitRecoveryTime = 0.4f;
    float hitThreshold = 0.2f;  // seconds after a hit in which further hits are ignored
    float hitKnockBackForce = 1.5f;
    int knockdownHitCount = 3;
    float KnockdownTimeout = 0.0f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    float KnockdownStandUpTime = 0.8f;
    std::string knockdownVoiceSFX;
    std::string hitVoiceSFX;
    std::string DeathVoiceSFX;
    std::string defenceHitSFX;
    int hitKnockDownCount = 0;
    int hitKnockDownResetTime = 2;  // seconds; a longer gap starts a new series
    float LastHitTime = 0.0f;
    bool isDead = false;
    std::vector<UNITSTATE> HitableStates{
        UNITSTATE::DEFEND, UNITSTATE::HIT,   UNITSTATE::IDLE, UNITSTATE::LAND,       UNITSTATE::PUNCH,
        UNITSTATE::KICK,   UNITSTATE::THROW, UNITSTATE::WALK, UNITSTATE::GROUNDKICK, UNITSTATE::GROUNDPUNCH};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Input manager handlers.
    void CombatInputEvent(INPUTACTION action);
    void MovementInputEvent(float x, float y);

    void doAttack(const Move& d, UNITSTATE state, INPUTACTION inputAction);
    // The move's clip says it is over (the unit animator relays it); see IFighterRole. The
    // delayed Ready of each move ends that move only. In a state another component set
    // (PICKUPITEM, USEWEAPON, THROW: the weapons' pick-up and swing) it ends that state.
    void Ready() override;
    void CheckForHit() override;
    void Defend(bool defend);
    bool NearbyEnemyDown();
    bool isFacingTarget(const engine::GameObject* g) const;
    void TurnToDir(int dir);
    engine::Routine JumpKickInProgress();

    void Hit(std::shared_ptr<DamageObject> d) override;
    // A blocked hit.
    void Defend(const DamageObject& d);
    void UpdateHitCounter();
    bool IsGrounded();
    engine::Routine KnockDownSequence(engine::Ref<engine::GameObject> inflictor);
    void Death();
    // Shows the "GameOver" screen after a fade; started by name ("ReStartLevel"), nothing in the
    // fight starts it.
    engine::Routine ReStartLevel();

    UNITSTATE state() const;

    // The fighter role.
    DIRECTION Facing() const override { return static_cast<DIRECTION>(currentDirection); }
    engine::Transform* WeaponBone() const override { return weaponBone.get(); }
    UNITSTATE CurrentState() const override { return state(); }
    bool InJump() const override;
    bool IsDead() const override { return isDead; }

private:
    // What Ready does once it is known to end the current move: the queued follow-up or IDLE.
    void finishMove();
    // Ends move `serial` after `delay` unless another move has begun by then.
    void readyAfter(float delay, std::uint64_t serial);
    bool chainWindowOpen() const;
    bool hasTrigger(const Move& d) const { return d && !d->animTrigger.empty(); }
    void setState(UNITSTATE s);
    void jumpKick();
    void playSfxAboveFighter(const std::string& sfx);
    void shakeCamera(float intensity);
    void push(float force);

    FighterInput input_;
    detail::CurrentMove move_;
};

}  // namespace game
