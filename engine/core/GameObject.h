// A scene object: name, tag, layer, active flag, a transform and its components. The engine owns
// every object; code holds plain pointers for the moment and `Ref<GameObject>` across frames.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Engine;
class GameObject;

using MessageArg = std::any;

namespace detail {
// `c` as a `T`, or null: what a dynamic cast answers, remembered per class (Component.h).
template <class T>
T* componentAs(Component* c);
}  // namespace detail

// An object's tag. It reads as its text; setting it keeps the engine's tag index current.
class GameObjectTag {
public:
    GameObjectTag(const GameObjectTag&) = delete;
    GameObjectTag& operator=(const GameObjectTag& other) { return *this = std::string(other.value_); }
    GameObjectTag& operator=(std::string value);
    GameObjectTag& operator=(const char* value) { return *this = std::string(value); }
    operator const std::string&() const { return value_; }
    const std::string& str() const { return value_; }
    friend bool operator==(const GameObjectTag& a, const std::string& b) { return a.value_ == b; }
    friend bool operator==(const GameObjectTag& a, const char* b) { return a.value_ == b; }

private:
    friend class GameObject;
    explicit GameObjectTag(GameObject& owner) : owner_(&owner) {}
    GameObject* owner_;
    std::string value_ = "Untagged";
};

class GameObject : public Object {
public:
    // An object's components, transform first; the list's room comes from the block pool.
    using ComponentSlots = std::vector<std::unique_ptr<Component>, detail::PoolAllocator<std::unique_ptr<Component>>>;

    // A new object in the active scene (or under `parent`), owned by the engine.
    static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
    // The first active object with that name, or null.
    static GameObject* Find(const std::string& name);
    // The first active object with that tag in creation order, or null (from the engine's tag index).
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;
    GameObject* AsGameObject() override { return this; }

    std::string name;
    GameObjectTag tag{*this};
    int layer = 0;

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // Destroy was called and the object goes at the end of this frame.
    bool isDestroyPending() const { return destroyPending_; }
    // Build index of the scene the object belongs to; -1 for objects kept across loads.
    int scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Takes a component made elsewhere (a copy made by Instantiate).
    Component* AdoptComponent(std::unique_ptr<Component> c) {
        Component* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    // Calls the handlers registered for `message` on every component of this object; no error
    // when none is registered.
    void SendMessage(const std::string& message, const MessageArg& arg = {}) const;
    // The same on this object and every descendant.
    void BroadcastMessage(const std::string& message, const MessageArg& arg = {}) const;

    const ComponentSlots& components() const { return components_; }
    GameObject* parentObject() const;
    std::vector<GameObject*> children() const;

private:
    friend class Engine;
    friend class Transform;
    friend class GameObjectTag;
    explicit GameObject(std::string objName);
    void attach(std::unique_ptr<Component> c);
    // Depth-first over this object and its descendants; `fn` returns false to stop.
    template <class Fn>
    bool visit(bool includeInactive, Fn&& fn) const;
    void refreshActiveInHierarchy();

    Transform* transform_ = nullptr;
    ComponentSlots components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int scene_ = 0;
    bool destroyPending_ = false;
    std::size_t objectIndex_ = 0;  // slot in the engine's object list
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->hooks_ = detail::hookMaskOf<T>();
    T* raw = c.get();
    attach(std::move(c));
    return raw;
}

template <class Fn>
bool GameObject::visit(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!fn(*this)) return false;
    for (GameObject* child : children())
        if (!child->visit(includeInactive, fn)) return false;
    return true;
}

}  // namespace engine
