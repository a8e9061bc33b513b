/*
 * Works out how a widget looks from two flags that pointer events set and from the interactable
 * switches on and above it. The event methods only record flags; the colour reaches the graphic
 * when ApplyTint runs, so a changed flag shows nothing until then.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the widget's own object, so a group beside it counts too. A disabled group is
    // passed over and locks nothing.
    for (const GameObject* g = &gameObject(); g; g = g->parentObject())
        for (auto& c : g->components())
            if (CanvasGroup* group = detail::componentAs<CanvasGroup>(c.get()))
                if (group->enabled() && !group->interactable) return false;
    return true;
}

SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a widget locked while held shows Disabled although pressed_ is
    // still true, and a held one under the mouse shows Pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* g = graphic();
    if (!g) return;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            g->tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            g->tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            g->tint = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            g->tint = colors.disabledColor;
            break;
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::OnPointerEnter(const PointerEventData&) { hovered_ = true; }

void Selectable::OnPointerExit(const PointerEventData&) { hovered_ = false; }

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
}

}  // namespace engine
