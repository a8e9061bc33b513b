// A bullet or thrown knife: flies straight along the fight line and hits the first suitable
// target it touches, an opponent for the player's projectiles, the player's fighter for the
// opponents'. An opponent's projectile always deals 5 and sounds "BulletHit".
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Resources.h"
#include "game/DIRECTION.h"
#include "game/DamageObject.h"

namespace game {

class Projectile : public engine::MonoBehaviour {
public:
    bool isPlayer = false;
    float speed = 10.0f;
    DIRECTION direction = DIRECTION::Left;
    bool destroyOnHit = false;
    engine::BlueprintRef EffectOnSpawn = nullptr;
    std::shared_ptr<DamageObject> damage;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void SetDamage(std::shared_ptr<DamageObject> d) { damage = std::move(d); }

private:
    bool spent_ = false;
};

}  // namespace game
