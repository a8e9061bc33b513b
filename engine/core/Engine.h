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
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameStageTimes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TagIndex.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Clock;
class SceneManagerState;

namespace detail {
struct RoutineSlot;
struct InvokeSlot;
}  // namespace detail

// The live objects in creation order. A freed object leaves a hole in the engine's list until
// the end of the frame; walks over this range never see one.
class ObjectRange {
public:
    using Slots = std::vector<std::unique_ptr<GameObject>>;
    class iterator {
    public:
        iterator(Slots::const_iterator at, Slots::const_iterator end) : at_(at), end_(end) { skipHoles(); }
        const std::unique_ptr<GameObject>& operator*() const { return *at_; }
        iterator& operator++() {
            ++at_;
            skipHoles();
            return *this;
        }
        bool operator==(const iterator& o) const { return at_ == o.at_; }
        bool operator!=(const iterator& o) const { return at_ != o.at_; }

    private:
        void skipHoles() {
            while (at_ != end_ && !*at_) ++at_;
        }
        Slots::const_iterator at_, end_;
    };
    explicit ObjectRange(const Slots& slots) : slots_(&slots) {}
    iterator begin() const { return {slots_->begin(), slots_->end()}; }
    iterator end() const { return {slots_->end(), slots_->end()}; }

private:
    const Slots* slots_;
};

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
    // While set, every frame adds the time of each of its stages to `times` (null: not timed).
    void SetStageTimes(FrameStageTimes* times) { stageTimes_ = times; }

    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        systemsByType_.clear();  // a null answer or a first match may change
        return raw;
    }
    // The first system that is a `T`. Asked every frame by some callers: each type's answer is
    // worked out once and kept until the next AddSystem.
    template <class T>
    T* GetSystem() const {
        static const int slot = newSystemSlot();
        const auto index = static_cast<std::size_t>(slot);
        if (index < systemsByType_.size() && systemsByType_[index].known)
            return static_cast<T*>(systemsByType_[index].system);
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        if (!tearingDown_) rememberSystem(index, found);
        return found;
    }

    // Objects.
    GameObject* CreateObject(const std::string& name, GameObject* parent);
    void Destroy(Object* target, float delay);
    void DestroyImmediate(GameObject* go);
    void MarkDontDestroyOnLoad(GameObject* go);
    // The live objects by tag (GameObject::FindWithTag reads it).
    const TagIndex& tags() const { return tags_; }
    // Moves `go` in the tag index from the tag it had to the one it has now.
    void TagChanged(GameObject& go, const std::string& before);
    ObjectRange objects() const { return ObjectRange(objects_); }
    // Every live component in creation order; a slot freed this frame reads null.
    const std::vector<Component*>& components() const { return components_; }
    // The live components that are a `T`, in creation order (holes read null): what
    // FindObjectsOfType walks. The list is made at the first ask and kept up to date after it.
    template <class T>
    const ComponentList& componentsOfType() {
        static const int slot = newTypeSlot();
        if (static_cast<std::size_t>(slot) < typeRegistries_.size() && typeRegistries_[static_cast<std::size_t>(slot)])
            return typeRegistries_[static_cast<std::size_t>(slot)]->list;
        return createTypeRegistry(slot, [](Component* c) -> void* { return dynamic_cast<T*>(c); });
    }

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

    // The app goes to the background (a phone's home key, a call) and comes back. Entering, every
    // component hears OnApplicationPause(true), then every system (the sound pauses), and the
    // preferences are saved. While away a frame only polls the systems' input (where the return
    // is heard): no time passes, so no game or real-time wait, delayed call or sound counts on.
    // On return the clock is re-based: the first frame back takes the length of the last one
    // before, whatever the clock reports, so nothing jumps; then systems and components hear it.
    void EnterBackground();
    void EnterForeground();
    bool inBackground() const { return inBackground_; }
    // Clock seconds the frames reported while away this time (or the last time).
    double backgroundSeconds() const { return backgroundSeconds_; }

    std::uint64_t fixedStepSerial() const { return fixedSerial_; }
    bool inFixedResumePhase() const { return inFixedResume_; }

    // Unlinks the routines and delayed calls of a behaviour that goes away without being released.
    void ForgetHost(Behaviour& host);

private:
    using RoutineSlot = detail::RoutineSlot;
    using InvokeSlot = detail::InvokeSlot;
    using TypeCast = void* (*)(Component*);
    struct TypeRegistry {
        TypeCast cast;
        ComponentList list;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double when;
    };
    struct KnownSystem {
        bool known = false;
        void* system = nullptr;  // the `T*` of its slot's type, or null for none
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
    void compactLists();
    static void collectSubtree(GameObject* go, std::vector<GameObject*>& out);
    static std::span<GameObject* const> subtreeOf(GameObject*& go, std::vector<GameObject*>& storage);
    void runPass(const ComponentList& list, void (Component::*hook)());
    static int newTypeSlot();
    static int newSystemSlot();
    void rememberSystem(std::size_t slot, void* system) const;
    const ComponentList& createTypeRegistry(int slot, TypeCast cast);
    const std::vector<int>& registriesOf(Component* c);
    void linkRoutine(RoutineSlot& slot, Behaviour& host);
    void unlinkRoutine(RoutineSlot& slot);
    void linkInvoke(InvokeSlot& slot, Behaviour& host);
    void unlinkInvoke(InvokeSlot& slot);
    void sweepRoutines();

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    mutable std::vector<KnownSystem> systemsByType_;  // by system slot (GetSystem)
    bool tearingDown_ = false;                        // systems are being freed: nothing is kept
    std::vector<std::unique_ptr<GameObject>> objects_;
    TagIndex tags_;
    std::vector<Component*> components_;
    ComponentList updateList_, fixedUpdateList_, lateUpdateList_, guiList_;
    std::vector<std::unique_ptr<TypeRegistry>> typeRegistries_;  // by type slot; null until asked for
    std::vector<int> registryOrder_;                             // type slots in the order they were made
    // By the class's type_info: its address is a cheap key (a class seen under two addresses
    // across libraries only gets two entries with the same answer).
    std::unordered_map<const std::type_info*, ClassRegistries> classRegistries_;
    std::uint64_t nextSerial_ = 1;
    bool listsHaveHoles_ = false;
    bool objectsHaveHoles_ = false;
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
    bool inBackground_ = false;
    bool rebaseClock_ = false;
    double backgroundSeconds_ = 0.0;
    double lastFrameSeconds_ = 1.0 / 60.0;
    std::uint64_t fixedSerial_ = 0;
    bool inFixedResume_ = false;
    std::uint64_t nextRoutineId_ = 1;
    FrameStageTimes* stageTimes_ = nullptr;
};

// Free functions of the object model, acting on the current engine.
GameObject* Instantiate(const std::string& blueprintName);
GameObject* Instantiate(const std::string& blueprintName, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
void Destroy(Object* target, float delay = 0.0f);
inline void Destroy(GameObject& target, float delay = 0.0f) { Destroy(static_cast<Object*>(&target), delay); }
void DestroyImmediate(GameObject* target);
void DontDestroyOnLoad(GameObject* target);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    const ComponentList& list = Engine::current().componentsOfType<T>();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].component;
        if (c && !c->destroyPending_ && (includeInactive || c->gameObject().activeInHierarchy()))
            return static_cast<T*>(list[i].typed);
    }
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    const ComponentList& list = Engine::current().componentsOfType<T>();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].component;
        if (c && !c->destroyPending_ && (includeInactive || c->gameObject().activeInHierarchy()))
            out.push_back(static_cast<T*>(list[i].typed));
    }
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
