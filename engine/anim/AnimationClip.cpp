/*
 * Reads clips from JSON and answers lookups on them. LoadFile passes the file's text to FromJson,
 * which turns parser exceptions into a Failure result, so callers test the result instead of
 * catching.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/detail/AssetJson.h"
#include "engine/anim/detail/ClipJson.h"

namespace engine {

// std::any_cast needs the exact type, so handlers must ask for std::string or float.
std::any AnimationEvent::messageArgument() const {
    if (const auto* s = std::get_if<std::string>(&argument)) return *s;
    if (const auto* f = std::get_if<float>(&argument)) return *f;
    return {};
}

const JointTrack* AnimationClip::FindTrack(const std::string& joint) const {
    // The result points into `tracks`, so adding or removing tracks can invalidate it.
    for (const JointTrack& t : tracks)
        if (t.joint == joint) return &t;
    return nullptr;
}

AssetLoadResult<AnimationClip> AnimationClip::FromJson(const std::string& text, const std::string& fallbackName) {
    try {
        return AssetLoadResult<AnimationClip>::Success(
            detail::ParseClip(detail::ParseDocument(text, "clip document"), fallbackName));
    } catch (const detail::AssetError& e) {
        // Caught ahead of std::exception so that its message goes out without the general prefix.
        return AssetLoadResult<AnimationClip>::Failure(e.what());
    } catch (const std::exception& e) {
        return AssetLoadResult<AnimationClip>::Failure(std::string("clip document could not be read: ") + e.what());
    }
}

AssetLoadResult<AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file) {
    std::string error;
    auto text = detail::ReadTextFile(file, error);
    if (!text) return AssetLoadResult<AnimationClip>::Failure("clip: " + error);
    // The stem is the fallback name: Punch1.json without a "name" becomes Punch1.
    auto result = FromJson(*text, file.stem().string());
    if (!result) result.error = file.filename().string() + ": " + result.error;
    return result;
}

}  // namespace engine
