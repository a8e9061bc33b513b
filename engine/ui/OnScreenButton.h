// A touch-screen button for play (punch, kick, jump, defend): held by a finger, it holds the
// virtual button `buttonName` (Input::GetButton) and, when `key` is set, that key as well, so code
// reading the keyboard works with touch too. Hiding it releases both.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class OnScreenButton : public Cloneable<OnScreenButton, Behaviour>, public PointerHandler {
public:
    std::string buttonName;
    KeyCode key = KeyCode::None;

    bool isHeld() const { return pointerId_ != kNoPointer; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    static constexpr int kNoPointer = -100;
    void setHeld(bool held);
    int pointerId_ = kNoPointer;
};

}  // namespace engine
