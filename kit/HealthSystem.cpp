// Hit points with clamping, the "Death" message at 0 and the class-level change notification.
#include "kit/HealthSystem.h"

#include <algorithm>

namespace kit {

void HealthSystem::Awake() { CurrentHp = MaxHp; }

void HealthSystem::Start() {
    CurrentHp = std::clamp(CurrentHp, 0, std::max(MaxHp, 0));
    notify();
}

void HealthSystem::SubstractHealth(int damage) {
    if (invulnerable || CurrentHp <= 0) return;
    CurrentHp = std::clamp(CurrentHp - damage, 0, std::max(MaxHp, 0));
    if (CurrentHp == 0 && holdsFall && holdsFall(*this)) {
        fallHeld_ = true;
        return;
    }
    // The message goes first, so a fighter is already dead when listeners count its fall.
    if (CurrentHp == 0) gameObject().SendMessage("Death");
    notify();
}

void HealthSystem::ReleaseFall() {
    if (!fallHeld_) return;
    fallHeld_ = false;
    gameObject().SendMessage("Death");
    notify();
}

void HealthSystem::Refill() {
    fallHeld_ = false;
    CurrentHp = std::max(MaxHp, 0);
    notify();
}

float HealthSystem::HealthPercentage() const {
    if (MaxHp <= 0) return 0.0f;
    return std::clamp(static_cast<float>(CurrentHp) / static_cast<float>(MaxHp), 0.0f, 1.0f);
}

void HealthSystem::notify() { onHealthChange.Invoke(HealthPercentage(), &gameObject()); }

}  // namespace kit
