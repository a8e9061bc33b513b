// Base of everything the engine hands out handles to (objects and components), and the weak
// handle `Ref<T>` that reads null once its target has been destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/BlockPool.h"

namespace engine {

class GameObject;
class Component;

// Objects and components are made and freed in bulk (a scene load, a wave of effects), so they
// come from the block pool.
class Object : public detail::PoolAllocated {
public:
    Object();
    // A copy is a new object with its own identity; handles to the original stay with it.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    std::uint64_t GetInstanceID() const { return id_; }
    // What a destroy target is, asked without a dynamic cast.
    virtual GameObject* AsGameObject() { return nullptr; }
    virtual Component* AsComponent() { return nullptr; }
    const std::shared_ptr<Object*>& liveness() const { return self_; }

private:
    std::shared_ptr<Object*> self_;
    std::uint64_t id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) token_ = static_cast<const Object*>(p)->liveness();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : token_(o.token()), ptr_(o.get()) {}

    T* get() const { return token_ && *token_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }
    const std::shared_ptr<Object*>& token() const { return token_; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    std::shared_ptr<Object*> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
