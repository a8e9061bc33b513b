// The fighters' animation controllers, one per role, built in code over the clips of
// FighterAnimationClips.h and shared by every fighter of that role.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/FighterRole.h"
#include "engine/anim/AnimatorController.h"

namespace content {

inline constexpr const char* kPlayerControllerName = "FighterPlayer";
inline constexpr const char* kOpponentControllerName = "FighterOpponent";

// Built once per role.
std::shared_ptr<const engine::AnimatorController> FighterController(FighterRole role);

}  // namespace content
