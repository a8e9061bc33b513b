// The fill of a health bar and its drain: the fill spans the health left from the bar's outer
// edge (the left edge for the player's bar, the right edge for the opponent's), and a pale bar
// behind it stays where the health was and slides down to it over about half a second, so a
// hit reads as a chunk of health taken on the side that faces the other fighter.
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

    // The slider holds the value; its own fill rect stays unset, so only this lays the fill out.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::UIRect> fill;
    engine::Ref<engine::UIRect> drain;
    bool fromRight = false;

    float drainShown() const { return shown_; }

    void Update() override {
        if (!slider) return;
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
        span(fill.get(), value);
        span(drain.get(), shown_);
    }

private:
    void span(engine::UIRect* rect, float amount) const {
        if (!rect) return;
        rect->anchorMin.x = fromRight ? 1.0f - amount : 0.0f;
        rect->anchorMax.x = fromRight ? 1.0f : amount;
    }

    float shown_ = 1.0f;
    float wait_ = 0.0f;
};

}  // namespace content
