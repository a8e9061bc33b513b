#include "game/HUDPlayerPortrait.h"

#include "game/SelectedFighter.h"

namespace game {

void HUDPlayerPortrait::Update() {
    if (playerPortrait && SelectedFighter::hudPortrait) playerPortrait->sprite = SelectedFighter::hudPortrait;
}

}  // namespace game
