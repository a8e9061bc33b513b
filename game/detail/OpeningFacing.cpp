/*
 * Picks the starting side by comparing x positions alone.
 */
#include "game/detail/OpeningFacing.h"

#include "engine/core/GameObject.h"

namespace game::detail {

int OpeningFacing(engine::Vector3 position, const std::string& otherSideTag) {
    float otherX = 0.0f;
    if (engine::GameObject* other = engine::GameObject::FindWithTag(otherSideTag))
        otherX = other->transform().position().x;
    // Strict, so equal x gives -1, as does 0 against 2.
    return otherX > position.x ? 1 : -1;
}

}  // namespace game::detail
