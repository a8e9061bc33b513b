// The state machine asset an Animator runs: typed parameters, states that play clips, and
// transitions (from one state or from any state) guarded by parameter conditions and exit times.
// Shared read-only between every animator that uses it.
//
// JSON:
//   { "name": "Fighter",
//     "parameters": [ { "name": "MovementSpeed", "type": "float", "default": 0 },
//                     { "name": "isGrounded", "type": "bool", "default": true },
//                     { "name": "Combo", "type": "int" }, { "name": "Punch1", "type": "trigger" } ],
//     "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": "Idle", "loop": true },
//                 { "name": "Punch1", "clip": "Punch1", "speed": 1.2 } ],
//     "transitions": [
//       { "from": "Idle", "to": "Punch1", "duration": 0.05,
//         "conditions": [ { "parameter": "Punch1", "mode": "if" } ] },
//       { "from": "Punch1", "to": "Idle", "exitTime": 1.0, "duration": 0.1 },
//       { "from": "*", "to": "Idle", "conditions": [ { "parameter": "MovementSpeed", "mode": "less",
//                                                     "threshold": 0.1 } ], "canTransitionToSelf": false } ],
//     "clips": { "Idle": { ...clip document... } } }
// Condition modes: "greater", "less" (float, int), "equals", "notEquals" (int), "if", "ifNot" (bool;
// triggers take "if" only). "exitTime" is in normalized time of the source state; "duration" is
// the blend in seconds. A state's clip is taken from "clips" when present there, otherwise from
// the clip resolver (the clip folder for files). A state without "clip" holds the rest pose for 1 s.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AssetLoadResult.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// The type as controller documents and error messages spell it: "float", "int", "bool", "trigger".
const char* ParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { Greater, Less, Equals, NotEquals, If, IfNot };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int from = -1;  // state index, -1 for any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalized time of the source state
    float duration = 0.0f;             // seconds of blending
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // never null (an empty clip for a state without one)
    float speed = 1.0f;
    bool loop = false;
};

class AnimatorController {
public:
    // Finds a clip by name for a state; returns a failure to reject the controller.
    using ClipResolver = std::function<AssetLoadResult<AnimationClip>(const std::string& clipName)>;

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> anyStateTransitions;            // in document order
    std::vector<std::vector<AnimatorTransition>> stateTransitions;  // per state, in document order

    int FindParameter(const std::string& parameterName) const;  // -1 when absent
    int FindState(const std::string& stateName) const;          // -1 when absent
    // Refreshes the name lookups after parameters or states were changed in code.
    void RebuildIndex();

    static AssetLoadResult<AnimatorController> FromJson(const std::string& text, const ClipResolver& resolver = {});
    // Clips not inline in the document come from "<clipFolder>/<clip>.json".
    static AssetLoadResult<AnimatorController> LoadFile(const std::filesystem::path& file,
                                                        const std::filesystem::path& clipFolder);
    // "<Application::dataPath>/anim/controllers/<name>.json" with clips from "<dataPath>/anim/clips".
    static AssetLoadResult<AnimatorController> Load(const std::string& controllerName);

private:
    std::unordered_map<std::string, int> parameterIndex_;
    std::unordered_map<std::string, int> stateIndex_;
};

}  // namespace engine
