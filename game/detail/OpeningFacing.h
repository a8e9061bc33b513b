// The facing a fighter starts a round with: towards the other side's fighter, so that its first
// blow reaches and its first push has a direction before any sideways input has come.
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace game::detail {

// 1 (Left, towards world +x) or -1 (Right). Towards the object tagged `otherSideTag`; without one,
// towards the ring's centre line x = 0; Right when the fighter stands on that line.
int OpeningFacing(engine::Vector3 position, const std::string& otherSideTag);

}  // namespace game::detail
