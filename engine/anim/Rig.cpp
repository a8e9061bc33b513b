/*
 * Turns a validated definition into child objects under a model and keeps a flat list that ties
 * each joint to its object. Build fills the list parents first, so a joint's parent index is lower
 * than its own. A copied rig keeps names, indices and rest poses but drops its object references;
 * the first read through joints() finds them again, and FindJoint and GetJoint rely on that.
 */
#include "engine/anim/Rig.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Reads def.part unchecked, so the caller must have seen that it is set. The mesh gets its own
// child object so that the part's size does not scale the joints below.
void addPart(GameObject& joint, const RigJointDefinition& def) {
    const RigPartDefinition& part = *def.part;
    GameObject* shape = GameObject::Create(def.name + "_Part", &joint);
    shape->layer = joint.layer;
    Transform& t = shape->transform();
    t.SetLocalPosition(part.offset);
    t.SetLocalEulerAngles(part.rotation);
    t.SetLocalScale(part.size);
    shape->AddComponent<MeshRenderer>(part.shape, Material::Colored(part.color));
}

}  // namespace

Rig::Rig(const Rig& other) : Cloneable<Rig, Component>(other), joints_(other.joints_), needsRelink_(true) {
    // The copied references still point at the source figure's joints.
    for (RigJoint& j : joints_) j.transform.reset();
}

Rig* Rig::Build(GameObject& model, const RigDefinition& definition) {
    if (std::string problem = definition.Validate(); !problem.empty()) {
        Debug::LogError("Rig '" + definition.name + "' for '" + model.name + "' cannot be built: " + problem);
        return nullptr;
    }
    std::vector<RigJoint> joints;
    std::vector<GameObject*> objects;
    for (const RigJointDefinition& def : definition.joints) {
        RigJoint joint;
        joint.name = def.name;
        // The root's empty parent matches no name and leaves -1. Validate has ruled out
        // duplicates, so at most one earlier joint matches.
        for (std::size_t i = 0; i < joints.size(); ++i)
            if (joints[i].name == def.parent) joint.parent = static_cast<int>(i);
        GameObject* parentObject = joint.parent < 0 ? &model : objects[static_cast<std::size_t>(joint.parent)];
        GameObject* go = GameObject::Create(def.name, parentObject);
        go->layer = model.layer;
        joint.restPosition = def.offset;
        joint.restRotation = Quaternion::Euler(def.rotation);
        go->transform().SetLocalPosition(joint.restPosition);
        go->transform().SetLocalRotation(joint.restRotation);
        joint.transform = &go->transform();
        if (def.part) addPart(*go, def);
        joints.push_back(std::move(joint));
        objects.push_back(go);
    }
    Rig* rig = model.GetComponent<Rig>();
    if (!rig) rig = model.AddComponent<Rig>();
    rig->joints_ = std::move(joints);
    rig->needsRelink_ = false;
    ++rig->revision_;
    return rig;
}

const std::vector<RigJoint>& Rig::joints() const {
    if (needsRelink_) relinkJoints();
    return joints_;
}

int Rig::FindJoint(const std::string& jointName) const {
    const auto& all = joints();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == jointName) return static_cast<int>(i);
    return -1;
}

Transform* Rig::GetJoint(const std::string& jointName) const {
    int i = FindJoint(jointName);
    // FindJoint has gone through joints(), so joints_ is already relinked and can be read
    // directly.
    return i < 0 ? nullptr : joints_[static_cast<std::size_t>(i)].transform.get();
}

void Rig::relinkJoints() const {
    // Parents come before children, so each joint is looked up under an already found parent.
    needsRelink_ = false;
    for (RigJoint& j : joints_) {
        // A parent that was not found passes null down, so the joints below it end up null as
        // well.
        Transform* parent = j.parent < 0 ? &transform() : joints_[static_cast<std::size_t>(j.parent)].transform.get();
        j.transform = parent ? parent->Find(j.name) : nullptr;
    }
}

}  // namespace engine
