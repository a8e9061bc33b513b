// A button: a click (down and up over it) runs `onClick` while it is interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/core/HandlerList.h"

namespace engine {

class Button : public Cloneable<Button, Selectable> {
public:
    HandlerList<> onClick;

    // Runs the click handlers when the button is active and interactable; false otherwise.
    bool Press();

    void OnPointerClick(const PointerEventData&) override { Press(); }
};

}  // namespace engine
