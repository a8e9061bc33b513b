// The joints of an animated figure: one child object per joint under the model object, each
// carrying its part (a child object with a MeshRenderer scaled to the part's size). The Animator
// on the same object writes the joints' local rotations and the root's height.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/RigDefinition.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

struct RigJoint {
    std::string name;
    int parent = -1;  // index of the parent joint, -1 for the root
    Vector3 restPosition;
    Quaternion restRotation;
    Ref<Transform> transform;
};

class Rig : public Cloneable<Rig, Component> {
public:
    Rig() = default;
    // A copy (Instantiate of a live figure) finds its joints again by name under its new object.
    Rig(const Rig& other);

    // Creates the joint objects under `model` and adds the Rig to it. Null, with nothing created,
    // when the definition does not validate (the reason goes to the log).
    static Rig* Build(GameObject& model, const RigDefinition& definition);

    const std::vector<RigJoint>& joints() const;
    int FindJoint(const std::string& jointName) const;  // -1 when absent
    Transform* GetJoint(const std::string& jointName) const;
    // Bumped when the joint list changes, so animators know to map their tracks again.
    unsigned revision() const { return revision_; }

private:
    void relinkJoints() const;

    mutable std::vector<RigJoint> joints_;
    mutable bool needsRelink_ = false;
    unsigned revision_ = 0;
};

}  // namespace engine
