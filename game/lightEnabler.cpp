/*
 * Flips the shared flag when a "Player" collider enters and sets this switch's own light to the
 * new state.
 */
#include "game/lightEnabler.h"

#include "engine/physics/Collider.h"

namespace game {

void lightEnabler::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (lightAlter) {
        lightAlter = false;
        if (light) light->SetActive(false);
    } else {
        if (light) light->SetActive(true);
        lightAlter = true;
    }
}

}  // namespace game
