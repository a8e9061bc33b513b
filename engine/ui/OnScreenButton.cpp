/*
 * Passes one finger's press and release on to a virtual button and a key, remembering the pointer
 * that began it.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"

namespace engine {

void OnScreenButton::OnPointerDown(const PointerEventData& e) {
    if (isHeld()) return;
    pointerId_ = e.pointerId;
    setHeld(true);
}

void OnScreenButton::OnPointerUp(const PointerEventData& e) {
    // Another finger lifting must not end the hold.
    if (e.pointerId != pointerId_) return;
    pointerId_ = kNoPointer;
    setHeld(false);
}

void OnScreenButton::OnDisable() {
    // An idle button must not release input that something else holds.
    if (!isHeld()) return;
    pointerId_ = kNoPointer;
    setHeld(false);
}

void OnScreenButton::setHeld(bool held) {
    if (!buttonName.empty()) Input::SetVirtualButton(buttonName, held);
    if (key != KeyCode::None) InputDevices::Key(key, held);
}

}  // namespace engine
