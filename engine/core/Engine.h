// The runtime: owns every object and component, runs the frame in a fixed order and hosts the
// routine scheduler, delayed calls and scene loads.
//
// Frame order: (1) fixed steps of fixedDeltaTime of scaled time: FixedUpdate, systems' physics
// step with triggers, routines waiting for the fixed step; (2) input; (3) Update; (4) routines
// whose wait is over and delayed calls that fell due; (5) animation, then OnAnimatorMove;
// (6) LateUpdate; (7) render, OnGUI; (8) end of frame: destroys, then pending scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Clock;
class SceneManagerState;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (tests make one per test).
    static Engine& current();
    static bool exists();

    // Runs one frame with the given seconds of real time.
    void RunFrame(double unscaledSeconds);
    // Runs frames from the clock until `seconds` of unscaled time have passed or Quit is asked.
    void RunFor(double seconds, Clock& clock);

    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Objects.
    GameObject* CreateObject(const std::string& name, GameObject* parent);
    void Destroy(Object* target, float delay);
    void DestroyImmediate(GameObject* go);
    void MarkDontDestroyOnLoad(GameObject* go);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every live component in creation order (finds walk this).
    const std::vector<Component*>& components() const { return components_; }

    // While a construction scope is open, new components wait with Awake/OnEnable until it closes,
    // so that builders can set fields first.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    // Routines.
    std::uint64_t StartRoutine(Behaviour* host, Routine routine, const std::string& name);
    void StopRoutines(const Behaviour* host, const std::string* name, std::uint64_t id = 0);
    bool HasRoutine(const Behaviour* host, const std::string& name) const;
    // Delayed calls.
    void AddInvoke(Behaviour* host, const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvokes(const Behaviour* host, const std::string* name);
    bool HasInvoke(const Behaviour* host, const std::string* name) const;

    // Scenes.
    SceneManagerState& scenes() { return *scenes_; }
    int activeSceneHandle() const { return activeScene_; }
    void SetActiveSceneHandle(int handle) { activeScene_ = handle; }
    void DestroySceneObjects(int sceneHandle);

    // Hooks for component bookkeeping (called by GameObject).
    void RegisterComponent(Component* c);
    void ActivationChanged(GameObject& go, bool nowActive);
    void NotifyPause(bool paused);
    void NotifyQuit();

    std::uint64_t fixedStepSerial() const { return fixedSerial_; }
    bool inFixedResumePhase() const { return inFixedResume_; }

private:
    struct RoutineSlot;
    struct InvokeSlot;
    struct PendingDestroy {
        Ref<Object> target;
        double when;
    };

    void awaken(Component* c);
    void flushPendingStarts();
    void runFixedStep();
    void resumeRoutines(bool fixedPhase);
    bool waitIsOver(const Routine::promise_type& p, bool fixedPhase) const;
    void resumeSlot(RoutineSlot& slot);
    void runInvokes();
    void endOfFrame();
    void freeObject(GameObject* go);
    void releaseComponent(Component* c);
    void compactComponents();
    void collectSubtree(GameObject* go, std::vector<GameObject*>& out);

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<std::unique_ptr<InvokeSlot>> invokes_;
    std::vector<RoutineSlot*> runningSlots_;
    std::unique_ptr<SceneManagerState> scenes_;
    int constructionDepth_ = 0;
    int activeScene_ = 0;
    double fixedAccumulator_ = 0.0;
    std::uint64_t fixedSerial_ = 0;
    bool inFixedResume_ = false;
    std::uint64_t nextRoutineId_ = 1;
};

// Free functions of the object model, acting on the current engine.
GameObject* Instantiate(const std::string& blueprintName);
GameObject* Instantiate(const std::string& blueprintName, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
void Destroy(Object* target, float delay = 0.0f);
inline void Destroy(GameObject& target, float delay = 0.0f) { Destroy(static_cast<Object*>(&target), delay); }
void DestroyImmediate(GameObject* target);
void DontDestroyOnLoad(GameObject* target);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : Engine::current().components())
        if (auto* t = dynamic_cast<T*>(c))
            if (!c->destroyPending_ && (includeInactive || c->gameObject().activeInHierarchy())) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : Engine::current().components())
        if (auto* t = dynamic_cast<T*>(c))
            if (!c->destroyPending_ && (includeInactive || c->gameObject().activeInHierarchy())) out.push_back(t);
    return out;
}

// Closes over a construction scope (see Engine::BeginConstruction).
class ConstructionScope {
public:
    ConstructionScope() { Engine::current().BeginConstruction(); }
    ~ConstructionScope() { Engine::current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
