// The touch screen's movement stick: a finger pressed on the stick's area and dragged moves the
// knob up to `movementRange` reference units from the centre and feeds the two virtual axes
// (-1..1, right and up positive) that Input::GetAxis combines with keys and pads. Lifting the
// finger, or hiding the stick, puts both axes back to 0.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIRect.h"

namespace engine {

class OnScreenStick : public Cloneable<OnScreenStick, Behaviour>, public PointerHandler {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float movementRange = 60.0f;
    Ref<UIRect> knob;

    Vector2 value() const { return value_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    void moveTo(Vector2 screenPosition);
    void release();

    int pointerId_ = -100;  // none
    Vector2 value_;
};

}  // namespace engine
