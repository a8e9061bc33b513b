// The main camera's shake is looked up at each use: it may come and go with scene loads.
#include "game/detail/FightServices.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/FightEvents.h"
#include "kit/CamShake.h"
#include "kit/HealthSystem.h"

namespace game::detail {

void ShakeCamera(float intensity) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (auto* shake = cam->GetComponent<kit::CamShake>()) shake->Shake(intensity);
}

bool TakeHit(engine::GameObject& target, engine::GameObject* attacker, const DamageObject& move) {
    const int damage = move.damage;
    auto* health = target.GetComponent<kit::HealthSystem>();
    FightEvents::Raise(FightEventKind::Hit, &target, attacker,
                       health ? FightEvents::DamageTaken(damage, health->CurrentHp, health->invulnerable) : damage,
                       &move);
    if (!health) return false;
    health->SubstractHealth(damage);
    return health->CurrentHp == 0;
}

}  // namespace game::detail
