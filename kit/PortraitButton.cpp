/*
 * Keeps one portrait selected among the buttons found and paints each border to match. Pointer
 * clicks and code both go through Click, which settles the selection before onPicked runs, so
 * listeners see the new state.
 */
#include "kit/PortraitButton.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "kit/AudioPlayer.h"

namespace kit {

void PortraitButton::Start() { paint(selected ? highlightColor : defaultColor); }

void PortraitButton::paint(const engine::Color& c) {
    if (border) border->color = c;
}

void PortraitButton::Deselect() {
    selected = false;
    paint(defaultColor);
}

void PortraitButton::Click() {
    // This button is deselected too, so its own flag and colour must be set after the loop.
    for (PortraitButton* other : engine::FindObjectsOfType<PortraitButton>(true)) other->Deselect();
    selected = true;
    paint(highlightColor);
    if (auto* audio = engine::FindObjectOfType<AudioPlayer>(); audio && !clickSound.empty())
        audio->playSFX(clickSound, engine::Vector3::zero());
    onPicked.Invoke(fighter, hudPortrait);
    // A missing picture or texture logs an empty name.
    std::string pictureName = hudPortrait && hudPortrait->texture ? hudPortrait->texture->name : "";
    engine::Debug::Log("hud: " + pictureName);
}

void PortraitButton::OnPointerEnter(const engine::PointerEventData&) {
    if (!selected) paint(hoverColor);
}

void PortraitButton::OnPointerExit(const engine::PointerEventData&) {
    if (!selected) paint(defaultColor);
}

}  // namespace kit
