// Base of every component: the lifecycle hooks the engine calls, access to the owning object,
// and message handlers by name (SendMessage).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Behaviour;
struct ClassRegistries;

using MessageArg = std::any;
using MessageHandler = std::function<void(const MessageArg&)>;

// The per-frame hooks a component's class defines, so that each pass of the frame walks only
// the components that have that hook.
enum ComponentHook : std::uint8_t {
    kHookUpdate = 1,
    kHookFixedUpdate = 2,
    kHookLateUpdate = 4,
    kHookOnGUI = 8,
    kAllHooks = 15,
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), hooks_(o.hooks_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;
    Component* AsComponent() override { return this; }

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
    bool IsBehaviourEnabled() const { return behaviourEnabled_; }
    // This component as a Behaviour, or null; without a dynamic cast.
    Behaviour* AsBehaviour();
    // Inline: every pass of the frame asks it of every component it visits.
    bool isActiveAndEnabled() const;

    // Receives SendMessage(name) on this component's object.
    void OnMessage(const std::string& message, MessageHandler handler);
    bool HandlesMessage(const std::string& message) const {
        return messageHandlers_ && messageHandlers_->count(message) != 0;
    }
    void DeliverMessage(const std::string& message, const MessageArg& arg);

    // Deep copy for Instantiate of a live object; components that cannot be copied return null.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    // Made at the first handler: most components never take a message.
    std::unique_ptr<std::unordered_map<std::string, MessageHandler>> messageHandlers_;
    bool behaviourEnabled_ = true;
    bool isBehaviour_ = false;  // set by Behaviour: the engine asks it of every freed component

public:
    // Engine bookkeeping.
    bool awoken_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool enabledNotified_ = false;                // OnEnable ran and OnDisable has not yet
    std::size_t registryIndex_ = 0;               // slot in the engine's component list
    std::uint64_t registrySerial_ = 0;            // registration order, shared by every list it is in
    ClassRegistries* classRegistries_ = nullptr;  // the type lists its class belongs to
    // Hooks its class defines (AddComponent finds out; a component of unknown class gets all).
    std::uint8_t hooks_ = kAllHooks;
};

namespace detail {
// True unless `T` leaves the hook as Component's empty one. A hook `T` hides (private,
// overloaded) counts as defined: the component is then visited and the call does what it does.
#define RINGSIDE_DEFINES_HOOK(hook)                                            \
    template <class T>                                                         \
    constexpr bool defines##hook() {                                           \
        if constexpr (requires { &T::hook; })                                  \
            return !std::is_same_v<decltype(&T::hook), void (Component::*)()>; \
        else                                                                   \
            return true;                                                       \
    }
RINGSIDE_DEFINES_HOOK(Update)
RINGSIDE_DEFINES_HOOK(FixedUpdate)
RINGSIDE_DEFINES_HOOK(LateUpdate)
RINGSIDE_DEFINES_HOOK(OnGUI)
#undef RINGSIDE_DEFINES_HOOK

template <class T>
constexpr std::uint8_t hookMaskOf() {
    return static_cast<std::uint8_t>(
        (definesUpdate<T>() ? kHookUpdate : 0) | (definesFixedUpdate<T>() ? kHookFixedUpdate : 0) |
        (definesLateUpdate<T>() ? kHookLateUpdate : 0) | (definesOnGUI<T>() ? kHookOnGUI : 0));
}
}  // namespace detail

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

namespace detail {
int newComponentTypeId();
// A small number per type asked for with GetComponent, in the order first asked.
template <class T>
int componentTypeId() {
    static const int id = newComponentTypeId();
    return id;
}

// A class's answer to "is it a T" does not change, nor where the T sits inside it: the first
// ask of each class takes a dynamic cast, the later ones an offset the class's registry keeps.
template <class T>
T* componentAs(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        ClassRegistries* known = c->classRegistries_;
        if (!known) return dynamic_cast<T*>(c);
        const auto id = static_cast<std::size_t>(componentTypeId<T>());
        if (id < known->casts.size() && known->casts[id] != ClassRegistries::kUnasked) {
            const std::ptrdiff_t offset = known->casts[id];
            return offset == ClassRegistries::kNotA ? nullptr
                                                    : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
        }
        T* t = dynamic_cast<T*>(c);
        if (known->casts.size() <= id) known->casts.resize(id + 1, ClassRegistries::kUnasked);
        known->casts[id] = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : ClassRegistries::kNotA;
        return t;
    }
}
}  // namespace detail

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

inline bool Component::isActiveAndEnabled() const { return gameObject_->activeInHierarchy() && behaviourEnabled_; }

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
