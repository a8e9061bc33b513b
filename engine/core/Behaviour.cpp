/*
 * Keeps a behaviour's enabled switch and passes coroutine and delayed-call requests to the current
 * Engine, naming this behaviour as their host. Only the table of named factories is managed here;
 * running the routines is the engine's work. The calls that start, stop or query them need a live
 * Engine, which the destructor alone checks for.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/HierarchyRevision.h"

namespace engine {

Behaviour::~Behaviour() {
    // Released behaviours have nothing linked; this covers one freed some other way.
    if ((!hostedRoutines_.empty() || !hostedInvokes_.empty()) && Engine::exists()) Engine::current().ForgetHost(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (behaviourEnabled_ == value) return;
    behaviourEnabled_ = value;
    HierarchyRevision::Bump();
    // Before the behaviour is awake, or under an inactive object, only the switch is stored and no
    // callback is sent.
    if (!awoken_ || !gameObject().activeInHierarchy()) return;
    if (value && !enabledNotified_) {
        // The flag changes before the callback so that nested calls see the right state: if
        // OnEnable calls SetEnabled(false), OnDisable runs at once, inside it.
        enabledNotified_ = true;
        OnEnable();
    } else if (!value && enabledNotified_) {
        enabledNotified_ = false;
        OnDisable();
    }
}

std::uint64_t Behaviour::StartCoroutine(Routine routine, const std::string& name) {
    return Engine::current().StartRoutine(this, std::move(routine), name);
}

std::uint64_t Behaviour::StartCoroutine(const std::string& name) {
    const std::function<Routine()>* factory = nullptr;
    if (routineFactories_)
        if (auto it = routineFactories_->find(name); it != routineFactories_->end()) factory = &it->second;
    if (!factory) {
        Debug::LogError("Coroutine '" + name + "' couldn't be started!");
        // Zero stands for no routine, and StopCoroutine ignores it, so a stored id can be passed
        // on without a check.
        return 0;
    }
    // The factory is called for each start, so one registered name can be started repeatedly.
    return Engine::current().StartRoutine(this, (*factory)(), name);
}

void Behaviour::RegisterCoroutine(const std::string& name, std::function<Routine()> factory) {
    if (!routineFactories_) routineFactories_ = std::make_unique<RoutineFactories>();
    (*routineFactories_)[name] = std::move(factory);
}

// The name goes by pointer because null means no filter by name, as StopAllCoroutines uses it.
// CancelInvoke and IsInvoking follow the same rule.
void Behaviour::StopCoroutine(const std::string& name) { Engine::current().StopRoutines(this, &name); }
void Behaviour::StopCoroutine(std::uint64_t id) {
    if (id) Engine::current().StopRoutines(this, nullptr, id);
}
void Behaviour::StopAllCoroutines() { Engine::current().StopRoutines(this, nullptr); }
bool Behaviour::IsRunningCoroutine(const std::string& name) const { return Engine::current().HasRoutine(this, name); }

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The rate of 0 is the only difference from InvokeRepeating, so passing a rate of 0 there
    // amounts to a plain Invoke.
    Engine::current().AddInvoke(this, name, delay, 0.0f, std::move(fn));
}
void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    Engine::current().AddInvoke(this, name, delay, rate, std::move(fn));
}
void Behaviour::CancelInvoke() { Engine::current().CancelInvokes(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& name) { Engine::current().CancelInvokes(this, &name); }
bool Behaviour::IsInvoking(const std::string& name) const { return Engine::current().HasInvoke(this, &name); }
bool Behaviour::IsInvoking() const { return Engine::current().HasInvoke(this, nullptr); }

}  // namespace engine
