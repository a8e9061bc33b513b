/*
 * Keeps a bounded value and mirrors it into the anchors of the fill and handle. Presses and drags
 * become a fraction of the track and go through SetValue to set, which stores the value and
 * refreshes the visuals before notifying, so handlers find both up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Slider::SetValue(float v) { set(v, true); }

void Slider::SetValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    // An empty or reversed range reads as 0, which also avoids dividing by zero.
    if (maxValue <= minValue) return 0.0f;
    return (value_ - minValue) / (maxValue - minValue);
}

bool Slider::set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // The visuals refresh even for an unchanged value, since the limits or the rectangles may have
    // changed.
    if (v == value_) {
        UpdateVisuals();
        return false;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
    return true;
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (UIRect* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (UIRect* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::setFromPointer(Vector2 position) {
    // The fill's parent is the track the value runs along; the slider itself without a fill.
    const UIRect* track = nullptr;
    if (UIRect* fill = fillRect.get())
        if (GameObject* parent = fill->gameObject().parentObject()) track = parent->GetComponent<UIRect>();
    if (!track) track = GetComponent<UIRect>();
    if (!track) return;
    Rect r = track->screenRect();
    if (r.width <= 0) return;
    // With a track at x 100 and 200 wide, a press at 150 gives 0.25: 2.5 on a 0..10 range, stored
    // as 3 with wholeNumbers.
    float t = std::clamp((position.x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) setFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable() && pressed_) setFromPointer(e.position);
}

}  // namespace engine
