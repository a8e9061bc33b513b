// The model's local offset is the clip's displacement since the last frame, as the model is
// reset to the root's origin every time.
#include "game/detail/RootMotion.h"

#include "engine/anim/Animator.h"
#include "game/UnitAnimator.h"

namespace game::detail {

void TakeRootMotion(const UnitAnimator* unit, engine::Transform& root, float facing) {
    if (!unit || !unit->animator || !unit->animator->applyRootMotion) return;
    engine::Transform& model = unit->animator->transform();
    engine::Vector3 offset = model.localPosition();
    if (offset == engine::Vector3::zero()) return;
    model.SetLocalPosition(engine::Vector3::zero());
    root.Translate(offset * facing);
}

}  // namespace game::detail
