/*
 * Turns one finger's offset from the stick's centre into two virtual axes and a knob position. The
 * pointer that pressed first owns the stick until it lifts or the stick is disabled; others are
 * ignored.
 */
#include "engine/ui/OnScreenStick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/detail/UILayout.h"

namespace engine {

namespace {
constexpr int kNoPointer = -100;
}

void OnScreenStick::OnPointerDown(const PointerEventData& e) {
    if (pointerId_ != kNoPointer) return;  // another finger holds it
    pointerId_ = e.pointerId;
    moveTo(e.position);
}

void OnScreenStick::OnDrag(const PointerEventData& e) {
    if (e.pointerId == pointerId_) moveTo(e.position);
}

void OnScreenStick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId == pointerId_) release();
}

void OnScreenStick::OnDisable() { release(); }

void OnScreenStick::moveTo(Vector2 screenPosition) {
    detail::UIFrame f = detail::frameOf(gameObject());
    Rect r = detail::toScreenRect(f);
    Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    float rangePixels = movementRange * std::fabs(f.scale.x);
    // Avoids dividing by zero when the range or scale is zero.
    if (rangePixels <= 0) return;
    // Screen y runs down; the axis runs up.
    Vector2 v{(screenPosition.x - centre.x) / rangePixels, (centre.y - screenPosition.y) / rangePixels};
    // Limits the length, not each axis, so direction survives: (3, 4) becomes (0.6, 0.8).
    if (v.magnitude() > 1.0f) v = v.normalized();
    value_ = v;
    Input::SetVirtualAxis(horizontalAxis, v.x);
    Input::SetVirtualAxis(verticalAxis, v.y);
    // Uses the unscaled range, as the knob's position is in layout units, not pixels.
    if (UIRect* k = knob.get()) k->anchoredPosition = v * movementRange;
}

void OnScreenStick::release() {
    // Read before the reset, so disabling an idle stick leaves the axes alone.
    bool wasHeld = pointerId_ != kNoPointer;
    pointerId_ = kNoPointer;
    value_ = {};
    if (UIRect* k = knob.get()) k->anchoredPosition = {};
    if (wasHeld) {
        Input::SetVirtualAxis(horizontalAxis, 0.0f);
        Input::SetVirtualAxis(verticalAxis, 0.0f);
    }
}

}  // namespace engine
