/*
 * Turns a move's reach and size into a world-space box and asks the physics world which colliders
 * lie in it.
 */
#include "game/detail/HitBox.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace game::detail {

using engine::Vector3;

HitBox HitBox::Of(Vector3 fighterPosition, const DamageObject& move, int facing, float depth) {
    Vector3 centre = fighterPosition + Vector3::up() * move.collHeight +
                     Vector3::right() * (move.collDistance * static_cast<float>(facing));
    // Physics takes half sizes: CollSize 2 and depth 1 give {1, 1, 0.5}.
    return {centre, Vector3{move.CollSize, move.CollSize, depth} * 0.5f};
}

std::vector<engine::Collider*> HitBox::Touching(int layerMask) const {
    return engine::Physics::OverlapBox(centre, halfExtents, engine::Quaternion::identity(), layerMask);
}

}  // namespace game::detail
