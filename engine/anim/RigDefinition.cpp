/*
 * Reads skeleton JSON into a RigDefinition and checks that it describes a single tree. Load checks
 * the name and forms the path, LoadFile reads the text, and FromJson parses and then validates.
 * Parsing settles field types and defaults, while Validate covers the rules between joints, so a
 * definition filled in code can be checked the same way. Parse errors travel as exceptions and
 * leave FromJson as a failed result.
 */
#include "engine/anim/RigDefinition.h"

#include <unordered_set>

#include "engine/anim/detail/AssetJson.h"
#include "engine/core/platform/Application.h"

namespace engine {

namespace {

using detail::FailAsset;
using detail::FindMember;
using detail::Json;

PrimitiveType parseShape(const std::string& shape, const std::string& where) {
    if (shape == "box") return PrimitiveType::Box;
    if (shape == "capsule") return PrimitiveType::Capsule;
    if (shape == "sphere") return PrimitiveType::Sphere;
    if (shape == "cylinder") return PrimitiveType::Cylinder;
    FailAsset(where + ".shape", "unknown shape '" + shape + "' (box, capsule, sphere or cylinder)");
}

// Only "shape" is required. An absent size gives a unit part, and the other fields fall back to no
// offset, no rotation and white.
RigPartDefinition parsePart(const Json& j, const std::string& where) {
    detail::RequireObject(j, where);
    RigPartDefinition part;
    part.shape = parseShape(detail::ReadString(j, "shape", where), where);
    part.size = detail::ReadVector3(j, "size", where, Vector3::one());
    part.offset = detail::ReadVector3(j, "offset", where, Vector3::zero());
    part.rotation = detail::ReadVector3(j, "rotation", where, Vector3::zero());
    part.color = detail::ReadColor(j, "color", where, Color::white());
    return part;
}

RigDefinition parseRig(const Json& doc) {
    RigDefinition rig;
    rig.name = detail::ReadString(doc, "name", "", std::string());
    const Json* joints = FindMember(doc, "joints");
    if (!joints) FailAsset("joints", "missing");
    detail::RequireArray(*joints, "joints");
    for (std::size_t i = 0; i < joints->size(); ++i) {
        std::string at = "joints[" + std::to_string(i) + "]";
        const Json& j = detail::RequireObject((*joints)[i], at);
        RigJointDefinition joint;
        joint.name = detail::ReadString(j, "name", at);
        // A missing "parent" reads the same as an empty one; both make the joint a root for
        // Validate to count.
        joint.parent = detail::ReadString(j, "parent", at, std::string());
        joint.offset = detail::ReadVector3(j, "offset", at, Vector3::zero());
        joint.rotation = detail::ReadVector3(j, "rotation", at, Vector3::zero());
        if (const Json* part = FindMember(j, "part")) joint.part = parsePart(*part, at + ".part");
        rig.joints.push_back(std::move(joint));
    }
    return rig;
}

}  // namespace

// Stops at the first problem in list order. One pass is enough because a parent must already be in
// seen when its child is reached: Hips, Spine, Head passes, while Hips, Head, Spine with Head
// under Spine fails at joints[1].
std::string RigDefinition::Validate() const {
    if (joints.empty()) return "a rig needs at least one joint";
    std::unordered_set<std::string> seen;
    bool haveRoot = false;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const RigJointDefinition& j = joints[i];
        std::string at = "joints[" + std::to_string(i) + "]";
        if (j.name.empty()) return at + ": a joint needs a name";
        // Joints are found again by name under their parent object, where '/' separates a path.
        if (j.name.find('/') != std::string::npos) return at + ": joint name '" + j.name + "' contains '/'";
        if (seen.count(j.name)) return at + ": joint '" + j.name + "' is defined twice";
        if (j.parent.empty()) {
            if (haveRoot)
                return at + ": joint '" + j.name + "' is a second root (only one joint goes without a parent)";
            haveRoot = true;
        } else if (!seen.count(j.parent)) {
            return at + ": joint '" + j.name + "' names parent '" + j.parent + "', which is not defined before it";
        }
        if (j.part) {
            const Vector3& s = j.part->size;
            if (s.x < 0.0f || s.y < 0.0f || s.z < 0.0f) return at + ".part.size: sizes cannot be negative";
        }
        // Added only after the parent check, so a joint that names itself as parent is refused
        // too.
        seen.insert(j.name);
    }
    // A missing root needs no check here: seen is empty at the first joint, so a parent named
    // there has already failed.
    return {};
}

AssetLoadResult<RigDefinition> RigDefinition::FromJson(const std::string& text) {
    try {
        RigDefinition rig = parseRig(detail::ParseDocument(text, "skeleton document"));
        // Thrown so that it shares the handler below, which adds the "skeleton: " prefix.
        if (std::string problem = rig.Validate(); !problem.empty()) throw detail::AssetError(problem);
        return AssetLoadResult<RigDefinition>::Success(std::move(rig));
    } catch (const detail::AssetError& e) {
        return AssetLoadResult<RigDefinition>::Failure(std::string("skeleton: ") + e.what());
    } catch (const std::exception& e) {
        // JSON library errors other than parse errors land here, such as the out_of_range thrown
        // for the number 1e999.
        return AssetLoadResult<RigDefinition>::Failure(std::string("skeleton could not be read: ") + e.what());
    }
}

AssetLoadResult<RigDefinition> RigDefinition::LoadFile(const std::filesystem::path& file) {
    std::string error;
    auto text = detail::ReadTextFile(file, error);
    if (!text) return AssetLoadResult<RigDefinition>::Failure("skeleton: " + error);
    auto result = FromJson(*text);
    // Gives, for example, "Humanoid.json: skeleton: joints[1].offset: expected an array of 3
    // numbers". A read failure returns earlier, as its message already holds the path.
    if (!result) result.error = file.filename().string() + ": " + result.error;
    return result;
}

AssetLoadResult<RigDefinition> RigDefinition::Load(const std::string& skeletonName) {
    // The name becomes part of a path, so a value such as "../x" is refused before the disk is
    // touched.
    if (!detail::IsPlainAssetName(skeletonName))
        return AssetLoadResult<RigDefinition>::Failure("skeleton name '" + skeletonName + "' is not a plain file name");
    return LoadFile(std::filesystem::path(Application::dataPath) / "anim" / "skeletons" / (skeletonName + ".json"));
}

}  // namespace engine
