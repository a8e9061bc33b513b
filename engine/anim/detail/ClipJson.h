// Turns a clip document (already parsed JSON) into an AnimationClip; throws AssetError with
// the field's path when the document is wrong. Shared by clip files and controllers' inline clips.
#pragma once

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/detail/AssetJson.h"

namespace engine::detail {

AnimationClip ParseClip(const Json& doc, const std::string& fallbackName);

}  // namespace engine::detail
