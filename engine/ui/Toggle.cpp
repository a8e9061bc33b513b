/*
 * Holds the on/off state and mirrors it into the check graphic. SetIsOn ignores an unchanged
 * value, so a handler may set the same value again without looping.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    UpdateVisuals();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateVisuals();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::UpdateVisuals() {
    if (Graphic* g = checkGraphic.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
