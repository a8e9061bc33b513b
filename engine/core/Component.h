// Base of every component: the lifecycle hooks the engine calls, access to the owning object,
// and message handlers by name (SendMessage).
#pragma once

#include <any>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

using MessageArg = std::any;
using MessageHandler = std::function<void(const MessageArg&)>;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), messageHandlers_() {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    void SendMessage(const std::string& message, const MessageArg& arg = {}) const;

    // Lifecycle hooks, in the order of a frame; see Engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnAnimatorMove() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // Behaviours can be switched off; plain components are on while their object is active.
    virtual bool IsBehaviourEnabled() const { return true; }
    bool isActiveAndEnabled() const;

    // Receives SendMessage(name) on this component's object.
    void OnMessage(const std::string& message, MessageHandler handler) {
        messageHandlers_[message] = std::move(handler);
    }
    bool HandlesMessage(const std::string& message) const { return messageHandlers_.count(message) != 0; }
    void DeliverMessage(const std::string& message, const MessageArg& arg);

    // Deep copy for Instantiate of a live object; components that cannot be copied return null.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    std::unordered_map<std::string, MessageHandler> messageHandlers_;

public:
    // Engine bookkeeping.
    bool awoken_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not yet
    std::size_t registryIndex_ = 0;  // slot in the engine's component list
};

// Lets a component be copied by Instantiate of a live object: `class X : public Cloneable<X, Behaviour>`.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        } else {
            return nullptr;
        }
    }
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
