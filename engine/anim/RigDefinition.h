// The description of a figure: a joint hierarchy with rest offsets and rotations, and the
// primitive part each joint carries. Fighters are built from it, so they need no model files.
// Content can fill these structs in code or load them from JSON:
//   { "name": "Humanoid",
//     "joints": [
//       { "name": "Hips", "offset": [0, 1.0, 0],
//         "part": { "shape": "box", "size": [0.35, 0.2, 0.2], "color": [0.2, 0.2, 0.6] } },
//       { "name": "Head", "parent": "Hips", "offset": [0, 0.7, 0], "rotation": [0, 0, 0],
//         "part": { "shape": "sphere", "size": [0.25, 0.25, 0.25], "offset": [0, 0.12, 0],
//                   "rotation": [0, 0, 0], "color": [0.9, 0.75, 0.6, 1] } } ] }
// Shapes: "box", "capsule", "sphere", "cylinder". A part's size is its transform scale over the
// unit mesh (a capsule or cylinder of scale (w, h, w) is w wide and 2h high). Parents come before
// their children; exactly one joint, the root, has no parent.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AssetLoadResult.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

struct RigPartDefinition {
    PrimitiveType shape = PrimitiveType::Box;
    Vector3 size{1, 1, 1};
    Vector3 offset;    // local to the joint
    Vector3 rotation;  // Euler degrees, local to the joint
    Color color = Color::white();
};

struct RigJointDefinition {
    std::string name;
    std::string parent;  // empty for the root
    Vector3 offset;      // rest position, local to the parent
    Vector3 rotation;    // rest rotation, Euler degrees
    std::optional<RigPartDefinition> part;
};

struct RigDefinition {
    std::string name;
    std::vector<RigJointDefinition> joints;

    // Empty when the definition can be built; otherwise what is wrong (unknown parent, two roots...).
    std::string Validate() const;

    static AssetLoadResult<RigDefinition> FromJson(const std::string& text);
    static AssetLoadResult<RigDefinition> LoadFile(const std::filesystem::path& file);
    // "<Application::dataPath>/anim/skeletons/<name>.json".
    static AssetLoadResult<RigDefinition> Load(const std::string& skeletonName);
};

}  // namespace engine
