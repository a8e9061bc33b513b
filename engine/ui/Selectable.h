// Base of the widgets a player operates (buttons, sliders, toggles): the interactable switch and
// the colour tint of the target graphic for the normal, highlighted (mouse over), pressed and
// disabled states. A non-interactable widget still catches the pointer, so what lies under it
// does not react either.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIValue.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour, public PointerHandler {
public:
    UIValue<bool> interactable{true};
    // The graphic tinted by state; the Graphic on this object when unset.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // The widget's own switch and every canvas group above it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    Graphic* graphic() const;
    // Puts the state's colour on the target graphic (the UI system does this whenever the screens
    // or the pointer's state changed).
    void ApplyTint();

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnDisable() override;

protected:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
