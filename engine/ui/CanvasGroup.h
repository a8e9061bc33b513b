// Fades, locks or lets pointers through a whole branch of a screen at once (screen faders,
// panels that must not be tapped while they slide in).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UIValue.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup, Behaviour> {
public:
    float alpha = 1.0f;
    // False: no selectable below reacts.
    UIValue<bool> interactable{true};
    // False: pointers pass through every graphic below.
    UIValue<bool> blocksRaycasts{true};
};

}  // namespace engine
