// Instantiate of a live object: a deep copy of its tree. Components are copied through
// CloneComponent (see Cloneable); those that cannot be copied are left out of the copy.
// Message handlers are not copied: components register them in Awake so copies get their own.
#include "engine/core/Engine.h"

namespace engine {

namespace {
GameObject* copyTree(const GameObject& src, GameObject* parent) {
    GameObject* dst = GameObject::Create(src.name, parent);
    dst->tag = src.tag;
    dst->layer = src.layer;
    const Transform& st = src.transform();
    dst->transform().SetLocalPosition(st.localPosition());
    dst->transform().SetLocalRotation(st.localRotation());
    dst->transform().SetLocalScale(st.localScale());
    for (auto& c : src.components()) {
        if (dynamic_cast<const Transform*>(c.get())) continue;
        if (auto copy = c->CloneComponent()) dst->AdoptComponent(std::move(copy));
    }
    for (GameObject* child : src.children()) copyTree(*child, dst);
    dst->SetActive(src.activeSelf());
    return dst;
}
}  // namespace

GameObject* Instantiate(const GameObject& original) {
    ConstructionScope scope;
    GameObject* copy = copyTree(original, nullptr);
    copy->name = original.name + "(Clone)";
    return copy;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    ConstructionScope scope;
    GameObject* copy = copyTree(original, nullptr);
    copy->name = original.name + "(Clone)";
    if (parent) copy->transform().SetParent(parent, false);
    copy->transform().SetPositionAndRotation(position, rotation);
    return copy;
}

}  // namespace engine
