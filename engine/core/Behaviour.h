// A component with an enabled switch that hosts routines and delayed calls. Disabling it runs
// OnDisable; deactivating its object also stops every routine it hosts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

namespace detail {
struct RoutineSlot;
struct InvokeSlot;
}  // namespace detail

class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }
    Behaviour(const Behaviour& o) : Component(o) {
        isBehaviour_ = true;
        behaviourEnabled_ = o.behaviourEnabled_;
    }
    ~Behaviour() override;

    bool enabled() const { return behaviourEnabled_; }
    void SetEnabled(bool value);

    // Runs the routine at once up to its first wait; returns an id usable with StopCoroutine.
    std::uint64_t StartCoroutine(Routine routine, const std::string& name = "");
    // Starts a routine made by a registered factory, so that it can be stopped by that name.
    std::uint64_t StartCoroutine(const std::string& name);
    void RegisterCoroutine(const std::string& name, std::function<Routine()> factory);
    void StopCoroutine(const std::string& name);
    void StopCoroutine(std::uint64_t id);
    void StopAllCoroutines();
    bool IsRunningCoroutine(const std::string& name) const;

    // Delayed calls on scaled time.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

private:
    friend class Engine;
    using RoutineFactories = std::unordered_map<std::string, std::function<Routine()>>;
    // Made at the first registration.
    std::unique_ptr<RoutineFactories> routineFactories_;
    // The routines and delayed calls it hosts, so that stopping them never searches the engine's.
    std::vector<detail::RoutineSlot*, detail::PoolAllocator<detail::RoutineSlot*>> hostedRoutines_;
    std::vector<detail::InvokeSlot*, detail::PoolAllocator<detail::InvokeSlot*>> hostedInvokes_;
};

// Plain game behaviour, the usual base of system components.
class MonoBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

}  // namespace engine
