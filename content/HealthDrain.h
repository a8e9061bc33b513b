// The drain of a health bar: a pale bar behind the fill that stays where the health was and
// slides down to it over about half a second, so a hit reads as a chunk of health taken.
#pragma once

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRect.h"

namespace content {

class HealthDrain : public engine::MonoBehaviour {
public:
    static constexpr float kDelay = 0.35f;     // seconds before the drain follows a hit
    static constexpr float kPerSecond = 0.8f;  // bar fractions per second while it follows

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::UIRect> drain;

    void Update() override {
        if (!slider || !drain) return;
        const float value = slider->normalizedValue();
        const float dt = engine::Time::unscaledDeltaTime;
        if (value >= shown_) {
            shown_ = value;
            wait_ = kDelay;
        } else if (wait_ > 0.0f) {
            wait_ -= dt;
        } else {
            shown_ = std::max(value, shown_ - kPerSecond * dt);
        }
        drain->anchorMax.x = shown_;
    }

private:
    float shown_ = 1.0f;
    float wait_ = 0.0f;
};

}  // namespace content
