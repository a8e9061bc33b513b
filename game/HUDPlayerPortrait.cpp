#include "game/HUDPlayerPortrait.h"

#include "game/SelectedFighter.h"

namespace game {

void HUDPlayerPortrait::Update() {
    if (!playerPortrait || !SelectedFighter::hudPortrait) return;
    playerPortrait->sprite = SelectedFighter::hudPortrait;
    // The view may carry a placeholder tint for while it is empty; a picture shows as it is.
    playerPortrait->color = engine::Color::white();
}

}  // namespace game
