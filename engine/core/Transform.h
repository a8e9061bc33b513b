// Position, rotation and scale of an object, local to its parent, with world-space views.
// World values are derived from the parent chain on each read; hierarchies here are shallow.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    // Copies the local pose only. The copy starts with no parent, no children and a change count
    // of 0, since a child can be listed under just one parent.
    Transform(const Transform& o)
        : Component(o),
          localPosition_(o.localPosition_),
          localRotation_(o.localRotation_),
          localScale_(o.localScale_) {}

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Each of the two calls touches the subtree, so changeCount rises by 2.
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    // Moves along the world axes, whatever the object's rotation.
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    // Multiplying on the right turns about the object's own axes, not those of its parent.
    void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
    void RotateAround(Vector3 point, Vector3 axis, float angleDeg);
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target) { LookAt(target.position()); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Rotation only: position and scale have no effect, so the length is kept.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // A live view: SetParent and the sibling calls change this vector, so copy it before a loop
    // that does either.
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // An index out of range throws std::out_of_range; a negative one becomes a huge size_t and
    // throws too.
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    Transform* Find(const std::string& childName) const;
    Transform* root();
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& other) const;

    // Bumped on every change of this transform or an ancestor, so that physics can tell when
    // code moved a body.
    unsigned long long changeCount() const { return changeCount_; }
    // Bumped on every change of any transform: an unchanged value means nothing moved anywhere.
    static unsigned long long changesEverywhere() { return changesEverywhere_; }

    // A pose written part by part (an animator's joints): each part is set without telling
    // anyone, then MarkChanged on the topmost changed transforms tells each of them and everything
    // below once, where a set per part would tell a joint again for every joint above it.
    void SetLocalRotationUnmarked(Quaternion q) { localRotation_ = q.normalized(); }
    void SetLocalPositionUnmarked(Vector3 p) { localPosition_ = p; }
    void MarkChanged() { touch(); }

private:
    friend class GameObject;
    friend class Engine;
    // Must follow each write to the local pose or the parent link, or the change counters miss the
    // move.
    void touch();

    Vector3 localPosition_;
    // The setters normalize what they store, so that chained products stay pure rotations.
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    // Raw, non-owning links. The two sides must agree: a transform with a parent is listed once in
    // that parent's children_, and SetParent updates both.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned long long changeCount_ = 0;
    // Counts touched transforms, not calls: moving one with three descendants adds 4.
    static inline unsigned long long changesEverywhere_ = 0;
};

}  // namespace engine
