/*
 * Carries out an object's side of the object model: lookup by name or tag, activation, component
 * attachment and message delivery. The engine owns the objects, so creation, component
 * registration, tag changes and activation changes are passed on to `Engine::current()`. Parent
 * and child links are read from the transforms, and activation and broadcasts recurse down through
 * them. Lookups skip objects that are inactive in the hierarchy or waiting to be destroyed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string objName) : name(std::move(objName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    return Engine::current().CreateObject(name, parent);
}

GameObject* GameObject::Find(const std::string& name) {
    for (auto& o : Engine::current().objects())
        if (!o->destroyPending_ && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    Engine& engine = Engine::current();
    // A tag the index does not cover is compared object by object, in creation order.
    if (!TagIndex::Indexed(tag)) {
        for (auto& o : engine.objects())
            if (!o->destroyPending_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
        return nullptr;
    }
    // The index is keyed by tag alone, so activity and pending destruction are still checked here.
    if (const std::vector<GameObject*>* tagged = engine.tags().Find(tag))
        for (GameObject* o : *tagged)
            if (!o->destroyPending_ && o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    Engine& engine = Engine::current();
    if (!TagIndex::Indexed(tag)) {
        for (auto& o : engine.objects())
            if (!o->destroyPending_ && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
        return out;
    }
    if (const std::vector<GameObject*>* tagged = engine.tags().Find(tag))
        for (GameObject* o : *tagged)
            if (!o->destroyPending_ && o->activeInHierarchy_) out.push_back(o);
    return out;
}

GameObjectTag& GameObjectTag::operator=(std::string value) {
    if (value == value_) return *this;
    // The old tag is kept because the index needs both: going from "A" to "B", `before` holds "A"
    // while the object already reads "B".
    std::string before = std::move(value_);
    value_ = std::move(value);
    Engine::current().TagChanged(*owner_, before);
    return *this;
}

int detail::newComponentTypeId() {
    static int next = 0;
    return next++;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // The owner is set and the component stored before the engine hears of it, so registration can
    // reach its object.
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    Engine::current().RegisterComponent(raw);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    HierarchyRevision::Bump();
    refreshActiveInHierarchy();
}

// Recursion stops where the state does not change: under a reactivated parent, a child with
// `activeSelf_` false stays inactive and its subtree is not visited. The flag is written before
// the children run, since they read it from their parent.
void GameObject::refreshActiveInHierarchy() {
    GameObject* parent = parentObject();
    bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        // Parents go inactive after their children are told, and active before them.
        if (now) Engine::current().ActivationChanged(*this, true);
        for (GameObject* child : children()) child->refreshActiveInHierarchy();
        if (!now) Engine::current().ActivationChanged(*this, false);
    }
}

// Turns the stored scene handle into a build index, or -1 if the handle is negative or unknown.
int GameObject::scene() const {
    if (scene_ < 0) return -1;
    Scene* s = Engine::current().scenes().findByHandle(scene_);
    return s ? s->buildIndex : -1;
}

void GameObject::SendMessage(const std::string& message, const MessageArg& arg) const {
    // Copy first: a handler may add or remove components.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_)
        if (c->HandlesMessage(message)) targets.emplace_back(c.get());
    // Components added by a handler miss this message, and a reference that has become null is
    // skipped.
    for (auto& t : targets)
        if (Component* c = t.get()) c->DeliverMessage(message, arg);
}

void GameObject::BroadcastMessage(const std::string& message, const MessageArg& arg) const {
    SendMessage(message, arg);
    // The children are listed after this object's own handlers ran, so changes those made to the
    // hierarchy count.
    for (GameObject* child : children()) child->BroadcastMessage(message, arg);
}

GameObject* GameObject::parentObject() const {
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p ? &p->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    if (!transform_) return out;
    for (Transform* t : transform_->children()) out.push_back(&t->gameObject());
    return out;
}

}  // namespace engine
