/*
 * Drives one animator flag from the trigger's stay and exit events.
 */
#include "game/transparent.h"

#include "engine/physics/Collider.h"

namespace game {

void transparent::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("ring") || !cube || !cube->activeInHierarchy()) return;
    if (ani) ani->SetBool("on", true);
}

void transparent::OnTriggerExit(engine::Collider& other) {
    // An exit while `cube` is hidden leaves "on" as it was.
    if (!other.gameObject().CompareTag("ring") || !cube || !cube->activeInHierarchy()) return;
    if (ani) ani->SetBool("on", false);
}

}  // namespace game
