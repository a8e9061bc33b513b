// A keyframed animation: local rotations per joint (Euler degrees in JSON, quaternions here),
// the root joint's height, an optional forward root displacement (used when the animator applies
// root motion) and events that call a method by name at a clip time.
//
// JSON:
//   { "name": "Punch1", "length": 0.5,
//     "tracks": { "RightArm": [ { "time": 0, "euler": [0, 0, 80] }, { "time": 0.2, "euler": [-90, 0, 80] } ] },
//     "rootHeight": [ { "time": 0, "value": 0 }, { "time": 0.25, "value": -0.05 } ],
//     "rootForward": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 0.3 } ],
//     "events": [ { "time": 0.2, "function": "Check4Hit" }, { "time": 0.2, "function": "PlaySFX", "arg": "Punch" },
//                 { "time": 0.45, "function": "Ready" } ] }
#pragma once

#include <any>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/AssetLoadResult.h"
#include "engine/math/Quaternion.h"

namespace engine {

struct RotationKey {
    float time = 0.0f;
    Quaternion rotation;
};

struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
};

// Keys sorted by time, at least one.
struct JointTrack {
    std::string joint;
    std::vector<RotationKey> keys;
};

// No argument, a string or a float; delivered to handlers as an empty std::any, std::string or float.
using AnimationEventArgument = std::variant<std::monostate, std::string, float>;

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    AnimationEventArgument argument;

    std::any messageArgument() const;
};

class AnimationClip {
public:
    std::string name;
    float length = 1.0f;                 // seconds, > 0
    std::vector<JointTrack> tracks;      // one per joint, joints unique
    std::vector<FloatKey> rootHeight;    // metres added to the root joint's rest height
    std::vector<FloatKey> rootForward;   // metres along the model's forward since the clip start
    std::vector<AnimationEvent> events;  // sorted by time, each within [0, length]

    const JointTrack* FindTrack(const std::string& joint) const;

    // Parses one clip document. `fallbackName` names a clip whose document has no "name".
    static AssetLoadResult<AnimationClip> FromJson(const std::string& text, const std::string& fallbackName = "");
    static AssetLoadResult<AnimationClip> LoadFile(const std::filesystem::path& file);
};

}  // namespace engine
