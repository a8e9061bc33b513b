/*
 * Stores a pose relative to the parent and works out world values by climbing the parent chain on
 * each read, so moving a parent rewrites nothing below it. World setters go the other way, turning
 * a world value into a local one through the parent's inverse. The pose setters end in touch(),
 * which passes the change down the subtree, while changes of parent or sibling order also bump
 * HierarchyRevision.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/HierarchyRevision.h"

namespace engine {

// Recurses through the whole subtree, since a child's world pose moves with its parent. The shared
// counter rises once per transform visited, not once per call: touching a parent with three leaf
// children adds 4 to it and 1 to each changeCount_.
void Transform::touch() {
    ++changeCount_;
    ++changesEverywhere_;
    for (Transform* c : children_) c->touch();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    touch();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    touch();
}

// Climbs by recursion: the parent's TransformPoint asks for its own position, rotation and scale,
// each of which climbs again, so the cost grows with the square of the depth.
Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    // Normalized at each level, so rounding errors do not build up along the chain.
    return (parent_->rotation() * localRotation_).normalized();
}

// Multiplies axis by axis and ignores rotations between levels, so the shear of a turned child
// under an unevenly scaled parent is not represented.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    touch();
}

void Transform::SetRotation(Quaternion q) {
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
    touch();
}

// The order is scale, rotate, then move. With position (10,0,0), scale 2 and no rotation, local
// (1,0,0) becomes (12,0,0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse: move, rotation, then scale.
    Vector3 d = Quaternion::Inverse(rotation()) * (world - position());
    Vector3 s = lossyScale();
    // An axis scaled to zero has no inverse; it yields 0 instead of an infinity or NaN that would
    // end up in localPosition_ through SetPosition.
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDeg) {
    Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
    Vector3 p = position();
    // Turns the offset from the pivot, then the object itself by the same angle. Half a turn about
    // the y axis through (1,0,0) takes an object from (3,0,0) to (-1,0,0).
    SetPosition(point + q * (p - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation stays
    // as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values are derived through parent_, so they have to be read before it changes.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    HierarchyRevision::Bump();
    GameObject& go = gameObject();
    // An object moved under another takes that object's scene.
    if (parent_) go.scene_ = parent_->gameObject().scene_;
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRot).normalized() : worldRot;
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3. On
        // an axis where the parent is zero, the old world scale is stored as the local one.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    touch();
    go.refreshActiveInHierarchy();
}

Transform* Transform::Find(const std::string& childName) const {
    // A path "a/b" walks down by names.
    size_t slash = childName.find('/');
    std::string head = childName.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name != head) continue;
        if (slash == std::string::npos) return c;
        // Siblings may share a name, so a dead end below one match moves on to the next instead of
        // failing the search.
        if (Transform* deeper = c->Find(childName.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.push_back(this);
    HierarchyRevision::Bump();
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.insert(sib.begin(), this);
    HierarchyRevision::Bump();
}

// A transform counts as a child of itself. SetParent relies on this walk to refuse descendants,
// and the loop ends only because the parent chain has no cycle.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
