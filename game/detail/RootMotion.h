// Root motion for the fighters: a clip with root motion moves the model object; the fighter's
// root takes that displacement instead, so the capsule and the physics follow the figure.
#pragma once

#include "engine/core/Transform.h"

namespace game {
class UnitAnimator;
}  // namespace game

namespace game::detail {

// Moves `root` by the model's local offset times `facing` (the sign of the side the fighter
// faces) and puts the model back at the root's origin. Nothing happens without root motion.
void TakeRootMotion(const UnitAnimator* unit, engine::Transform& root, float facing);

}  // namespace game::detail
