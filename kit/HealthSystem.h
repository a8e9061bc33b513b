// A fighter's hit points. Subtracting clamps to 0..MaxHp; reaching 0 sends "Death" to the
// fighter's object (every component that handles it receives it). After every change, and once
// when the component starts, the class-level notification onHealthChange is raised with
// (CurrentHp / MaxHp, the fighter's object) for every registered listener.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandlerList.h"

namespace kit {

class HealthSystem : public engine::Cloneable<HealthSystem, engine::MonoBehaviour> {
public:
    // Listeners hear about every fighter; they register while they are enabled.
    static inline engine::HandlerList<float, engine::GameObject*> onHealthChange;

    // Asked when a hit is about to take a fighter to 0 (the game installs it). True holds the
    // fall: the hit points stay at 0, with no "Death" and no notification, until ReleaseFall lets
    // the fall go on as it would have or Refill gives the fighter its hit points back.
    static inline std::function<bool(HealthSystem&)> holdsFall;

    int MaxHp = 100;
    // Set to MaxHp when the component wakes; code may write it afterwards (a fighter swap
    // carries its hit points over), and the start notification reports what it holds then.
    int CurrentHp = 100;
    bool invulnerable = false;

    void Awake() override;
    void Start() override;

    // Takes `damage` off (a negative amount heals, up to MaxHp). Nothing happens while
    // invulnerable or once the hit points are at 0: a fallen fighter neither dies nor falls twice.
    void SubstractHealth(int damage);
    void AddHealth(int amount) { SubstractHealth(-amount); }
    // CurrentHp / MaxHp in 0..1 (0 when MaxHp is not positive).
    float HealthPercentage() const;

    bool fallHeld() const { return fallHeld_; }
    // The held fall goes on: "Death", then the notification. Nothing when no fall is held.
    void ReleaseFall();
    // Back to MaxHp (a held fall is dropped), then the notification.
    void Refill();

private:
    void notify();
    bool fallHeld_ = false;
};

}  // namespace kit
