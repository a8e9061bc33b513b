// A projectile removed on its first hit ignores whatever else it touches in the same step.
#include "game/Projectile.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/IDamagable.h"

namespace game {

// Launches the object at constant speed along world x and turns its collider into a trigger, so
// contacts arrive in OnTriggerEnter, which filters them by tag and deals the damage.
void Projectile::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->SetVelocity({speed * static_cast<float>(ToInt(direction)), 0.0f, 0.0f});
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    if (EffectOnSpawn) engine::Instantiate(EffectOnSpawn, transform().position(), engine::Quaternion::identity());
}

void Projectile::OnTriggerEnter(engine::Collider& other) {
    if (spent_) return;
    engine::GameObject& target = other.gameObject();
    auto* damageable = target.GetComponent<IDamagable>();
    bool delivered = false;
    if (isPlayer) {
        // Anything else is passed through without using up the projectile.
        if (!target.CompareTag("Enemy") || !damageable) return;
        damageable->Hit(damage);
        delivered = true;
    } else {
        if (!target.CompareTag("Player")) return;
        engine::Debug::Log("hit11122" + target.name);
        if (damageable) {
            // The damage field plays no part here; a fresh DamageObject is built for each hit.
            damageable->Hit(std::make_shared<DamageObject>(5, &gameObject()));
            if (engine::GameObject* sound = engine::GameObject::Find("BulletHit"))
                if (auto* source = sound->GetComponent<engine::AudioSource>()) source->Play();
            delivered = true;
        }
    }
    // A player's fighter without IDamagable does not consume the projectile. With destroyOnHit
    // off, it flies on and can hit again on a later contact.
    if (delivered && destroyOnHit) {
        spent_ = true;
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
