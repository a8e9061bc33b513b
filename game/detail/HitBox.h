// The box a move hits with, the same for both sides: centred `collHeight` above the fighter's
// origin and `collDistance` along world right times the facing, `CollSize` tall and long, `depth`
// deep, never rotated.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/DamageObject.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game::detail {

struct HitBox {
    engine::Vector3 centre;
    engine::Vector3 halfExtents;

    // `facing` is the fighter's direction (1 = Left, towards world +x; -1 = Right).
    static HitBox Of(engine::Vector3 fighterPosition, const DamageObject& move, int facing, float depth);
    // Every collider on `layerMask` that overlaps the box.
    std::vector<engine::Collider*> Touching(int layerMask) const;
};

}  // namespace game::detail
