/*
 * Runs the game's frame and owns what takes part in it: game objects, systems, routines, delayed
 * calls and the lists of components the passes walk. RunFrame advances the clocks, then takes
 * fixed steps, input, Update, routines, animation, LateUpdate and rendering in a fixed order, and
 * endOfFrame does the deferred freeing. Hooks may create, disable or destroy things in the middle
 * of a walk, so removal during a frame only marks a slot cancelled or leaves a null hole, and the
 * lists are closed up once the walk is over. A component goes from RegisterComponent to awaken,
 * then through flushPendingStarts, and ends in releaseComponent; flags on the component keep each
 * of these steps from running twice.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/core/platform/WebRequest.h"

namespace engine {

namespace {
// Set by the constructor and cleared as the destructor's last step, so hooks and systems that run
// during teardown can still reach Engine::current().
Engine* currentEngine = nullptr;
// Waits are given in float seconds (0.1f is 0.1000000015) and compared with clocks that went
// through many additions; a microsecond of slack makes "after 0.1 s" mean what it says.
constexpr double kClockSlack = 1e-6;

// "12.50 s (game time 10.50 s, frame 750)" for the background log lines.
std::string clockText() {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f s (game time %.2f s, frame %llu)", Time::unscaledTimeD, Time::timeD,
                  static_cast<unsigned long long>(Time::frameCount));
    return text;
}
}  // namespace

namespace detail {
// A routine or delayed call is linked into its host's list (owner, at ownerIndex) until it is
// swept or its host is released, so stopping a host's work touches only that work.
struct RoutineSlot : PoolAllocated {
    // The two host fields answer different questions. hostKey is a bare address, used only for
    // comparison, and null means the routine never had a host. A set hostKey with an empty host
    // means the host has gone, and the slot is then cancelled.
    Ref<Behaviour> host;
    const Behaviour* hostKey = nullptr;
    Behaviour* owner = nullptr;
    // Must equal the slot's position in the owner's hostedRoutines_; unlinkRoutine writes to that
    // position without searching.
    std::size_t ownerIndex = 0;
    std::string name;
    std::uint64_t id = 0;
    Routine routine;
    bool cancelled = false;
};

struct InvokeSlot : PoolAllocated {
    Ref<Behaviour> host;
    const Behaviour* hostKey = nullptr;
    Behaviour* owner = nullptr;
    std::size_t ownerIndex = 0;
    std::string name;
    // Measured on the game clock (Time::timeD), so a time scale of 0 holds the call back.
    double due = 0.0;
    // Above zero the call repeats at this interval in seconds; zero or less means it runs once.
    float rate = 0.0f;
    std::function<void()> fn;
    bool cancelled = false;
};
}  // namespace detail

Engine::Engine() : scenes_(std::make_unique<SceneManagerState>()) {
    if (currentEngine) throw std::logic_error("only one engine may run at a time");
    currentEngine = this;
    Time::Reset();
    activeScene_ = 1;
}

Engine::~Engine() {
    NotifyQuit();
    // Slots are unlinked before they are cleared because the hosts are still alive here: freeing
    // them below goes through their hosted lists, which must not point at deleted slots.
    for (auto& slot : routines_) unlinkRoutine(*slot);
    for (auto& slot : invokes_) unlinkInvoke(*slot);
    routines_.clear();
    invokes_.clear();
    WebRequest::AbortAll();
    // Free objects root-first so that children go with their parents.
    while (!objects_.empty()) {
        // freeObject leaves empty slots behind and nothing compacts the list here, so the empty
        // ones at the back are dropped until a live object or the end is reached.
        if (!objects_.back()) {
            objects_.pop_back();
            continue;
        }
        GameObject* root = objects_.back().get();
        while (root->parentObject()) root = root->parentObject();
        freeObject(root);
    }
    // A system freed here may still ask for another: from now on every ask walks the list.
    tearingDown_ = true;
    // Cleared before the systems themselves, since it holds plain pointers to them.
    systemsByType_.clear();
    systems_.clear();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = go.get();
    raw->scene_ = activeScene_;
    raw->objectIndex_ = objects_.size();
    raw->components_.reserve(2);  // its transform and, usually, one more
    objects_.push_back(std::move(go));
    auto t = std::make_unique<Transform>();
    // RegisterComponent chooses the pass lists from hooks_, so the mask has to be in place before
    // the transform is attached. With the default kAllHooks every transform would be visited by
    // all four passes.
    t->hooks_ = detail::hookMaskOf<Transform>();
    raw->transform_ = t.get();
    raw->attach(std::move(t));
    if (parent) raw->transform().SetParent(&parent->transform(), false);
    return raw;
}

void Engine::TagChanged(GameObject& go, const std::string& before) {
    tags_.Remove(before, go);
    tags_.Add(go);
}

void Engine::RegisterComponent(Component* c) {
    HierarchyRevision::Bump();
    // Serials only grow, which keeps each list sorted as components are appended;
    // ComponentList::remove depends on that for its binary search.
    c->registrySerial_ = nextSerial_++;
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    const std::uint64_t serial = c->registrySerial_;
    if (c->hooks_ & kHookUpdate) updateList_.add(serial, c);
    if (c->hooks_ & kHookFixedUpdate) fixedUpdateList_.add(serial, c);
    if (c->hooks_ & kHookLateUpdate) lateUpdateList_.add(serial, c);
    if (c->hooks_ & kHookOnGUI) guiList_.add(serial, c);
    for (int slot : registriesOf(c)) {
        TypeRegistry& r = *typeRegistries_[static_cast<std::size_t>(slot)];
        r.list.add(serial, c, r.cast(c));
    }
    // While an object is being built its components only queue here, so their Awake runs when the
    // outermost EndConstruction finds the whole set in place.
    if (constructionDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    // A component on an inactive object stays unawoken; ActivationChanged awakens it when the
    // object first becomes active.
    if (c->gameObject().activeInHierarchy()) awaken(c);
}

void Engine::EndConstruction() {
    // Constructions nest, and only the end of the outermost one delivers the queued Awakes.
    if (--constructionDepth_ > 0) return;
    std::vector<Component*> pending;
    pending.swap(pendingAwake_);
    for (Component* c : pending) {
        // An entry is null if its component was released while queued, and may already be awoken
        // if its object was activated in the meantime.
        if (!c || c->destroyPending_ || c->awoken_) continue;
        if (c->gameObject().activeInHierarchy()) awaken(c);
    }
}

void Engine::awaken(Component* c) {
    // Set before the call, so that an Awake which switches its own object off and on does not get
    // awoken a second time through ActivationChanged.
    c->awoken_ = true;
    c->Awake();
    // Asked again after Awake, which may have deactivated the object or disabled the component.
    // enabledNotified_ pairs the calls: OnEnable runs only while it is false and OnDisable only
    // while it is true.
    if (c->gameObject().activeInHierarchy() && c->IsBehaviourEnabled() && !c->enabledNotified_) {
        c->enabledNotified_ = true;
        c->OnEnable();
    }
    pendingStart_.emplace_back(c);
}

// Handles the components of this one object and does not descend to its children.
void Engine::ActivationChanged(GameObject& go, bool nowActive) {
    HierarchyRevision::Bump();
    for (auto& comp : go.components_) {
        Component* c = comp.get();
        if (nowActive) {
            if (!c->awoken_) {
                // During construction nothing is awoken here, because the component is still in
                // pendingAwake_ and EndConstruction will see to it.
                if (constructionDepth_ == 0) awaken(c);
            } else if (c->IsBehaviourEnabled() && !c->enabledNotified_) {
                c->enabledNotified_ = true;
                c->OnEnable();
            }
        } else {
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->OnDisable();
            }
            // Deactivation ends the object's routines for good, and reactivating does not bring
            // them back. Delayed calls are left alone and still fire while the object is inactive.
            if (auto* b = c->AsBehaviour()) StopRoutines(b, nullptr);
        }
    }
    for (auto& s : systems_) s->ActiveChanged(go);
}

void Engine::flushPendingStarts() {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    // Components created by a Start land in pendingStart_ and wait for the next flush, as objects
    // created mid-frame do; inactive or disabled ones go back there too.
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c || c->started_ || c->destroyPending_) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(ref);
            continue;
        }
        // runPass skips components without this flag, so Start comes before a component's first
        // Update, FixedUpdate, LateUpdate or OnGUI.
        c->started_ = true;
        c->Start();
    }
}

void Engine::runFixedStep() {
    ++fixedSerial_;
    Time::inFixedTimeStep = true;
    // Code run inside the step reads the fixed length from Time::deltaTime; the frame's own value
    // is put back at the end for the later stages.
    float frameDelta = Time::deltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    // Flushed in each step as well as before Update, so what one step creates can start in the
    // next step of the same frame.
    flushPendingStarts();
    runPass(fixedUpdateList_, &Component::FixedUpdate);
    for (auto& s : systems_) s->FixedStep(Time::fixedDeltaTime);
    inFixedResume_ = true;
    resumeRoutines(true);
    inFixedResume_ = false;
    Time::deltaTime = frameDelta;
    Time::inFixedTimeStep = false;
}

void Engine::RunFrame(double unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    if (inBackground_) {
        // In the background neither the clocks nor the frame count move. The time away is only
        // added up for the log line, and input is still polled.
        backgroundSeconds_ += unscaledSeconds;
        for (auto& s : systems_) s->PollInput();
        return;
    }
    if (rebaseClock_) {
        rebaseClock_ = false;
        // The first frame after a return repeats the length of the last one before the pause. If
        // that was 0.016 s and the clock now reports 30 s, the frame counts as 0.016 s and waits
        // in progress do not all expire at once.
        unscaledSeconds = lastFrameSeconds_;
    }
    lastFrameSeconds_ = unscaledSeconds;
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    Time::unscaledTimeD += unscaledSeconds;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeD);
    Time::realtimeSinceStartup = Time::unscaledTime;
    double scale = Time::timeScale < 0 ? 0 : Time::timeScale;
    // The cap applies before the scale. With a maximum of 0.1 s and a scale of 2, a 0.5 s hitch
    // moves game time by 0.2 s, while the unscaled clock above has taken the full 0.5 s.
    double dt = std::min(unscaledSeconds, static_cast<double>(Time::maximumDeltaTime)) * scale;
    Time::deltaTime = static_cast<float>(dt);
    // Sums are kept in double and copied to float afterwards, so rounding does not build up over a
    // long session.
    Time::timeD += dt;
    Time::time = static_cast<float>(Time::timeD);
    Time::timeSinceLevelLoad += static_cast<float>(dt);

    using StageClock = std::chrono::steady_clock;
    StageClock::time_point stageStart = stageTimes_ ? StageClock::now() : StageClock::time_point{};
    auto stageDone = [&](FrameStageTimes::Stage stage) {
        if (!stageTimes_) return;
        const StageClock::time_point now = StageClock::now();
        stageTimes_->seconds[stage] += std::chrono::duration<double>(now - stageStart).count();
        stageStart = now;
    };
    // (1) fixed steps
    if (dt > 0) {
        // What is left over carries to the next frame: with a step of 0.02 and dt of 0.05 two
        // steps run and 0.01 remains. The slack can let a step run up to a microsecond early,
        // leaving the remainder slightly below zero. fixedDeltaTime must be above zero for the
        // loop to end.
        fixedAccumulator_ += dt;
        double step = Time::fixedDeltaTime;
        while (fixedAccumulator_ + kClockSlack >= step) {
            fixedAccumulator_ -= step;
            runFixedStep();
        }
    }
    stageDone(FrameStageTimes::kFixed);
    // (2) input
    for (auto& s : systems_) s->PollInput();
    stageDone(FrameStageTimes::kInput);
    // (3) Update
    flushPendingStarts();
    runPass(updateList_, &Component::Update);
    stageDone(FrameStageTimes::kUpdate);
    // (4) routines and delayed calls
    WebRequest::PumpAll();
    // Comes after Update, so a routine whose wait ends this frame sees the state Update has just
    // left.
    resumeRoutines(false);
    runInvokes();
    stageDone(FrameStageTimes::kRoutines);
    // (5) animation (systems call OnAnimatorMove on the animated objects)
    for (auto& s : systems_) s->Animate(Time::deltaTime);
    stageDone(FrameStageTimes::kAnimation);
    // (6) LateUpdate
    runPass(lateUpdateList_, &Component::LateUpdate);
    stageDone(FrameStageTimes::kLateUpdate);
    // (7) render and OnGUI
    for (auto& s : systems_) s->Render();
    runPass(guiList_, &Component::OnGUI);
    for (auto& s : systems_) s->EndFrame();
    stageDone(FrameStageTimes::kRender);
    // (8) end of frame
    endOfFrame();
    stageDone(FrameStageTimes::kEndOfFrame);
    if (stageTimes_) ++stageTimes_->frames;
}

// Components registered during the pass wait for the next one (they have not started yet).
void Engine::runPass(const ComponentList& list, void (Component::*hook)()) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Entries are reached by index because a hook may add a component and make the list
        // reallocate. Removed ones stay as null holes, so positions do not shift during the walk.
        Component* c = list[i].component;
        if (c && c->started_ && c->isActiveAndEnabled()) (c->*hook)();
    }
}

// ---- registries by type ----

int Engine::newTypeSlot() {
    // The counter belongs to the process, not to an engine. A later engine can be handed a high
    // slot first, so the tables indexed by slot grow on demand.
    static int next = 0;
    return next++;
}

int Engine::newSystemSlot() {
    static int next = 0;
    return next++;
}

void Engine::rememberSystem(std::size_t slot, void* system) const {
    if (systemsByType_.size() <= slot) systemsByType_.resize(slot + 1);
    // The flag tells a recorded answer from a slot that was merely created by the resize, so a
    // null system can be remembered too.
    systemsByType_[slot] = {true, system};
}

const ComponentList& Engine::createTypeRegistry(int slot, TypeCast cast) {
    const auto index = static_cast<std::size_t>(slot);
    if (typeRegistries_.size() <= index) typeRegistries_.resize(index + 1);
    auto registry = std::make_unique<TypeRegistry>();
    registry->cast = cast;
    // components_ is in registration order, so the new list comes out sorted by serial as
    // ComponentList requires.
    for (Component* c : components_)
        if (c)
            if (void* typed = cast(c)) registry->list.add(c->registrySerial_, c, typed);
    typeRegistries_[index] = std::move(registry);
    registryOrder_.push_back(slot);
    // The reference stays good when typeRegistries_ grows, because the vector holds pointers and
    // the registry itself does not move.
    return typeRegistries_[index]->list;
}

// Every component of a class belongs to the same registries: the answer is worked out once
// per class (and per registry made since), not per component.
const std::vector<int>& Engine::registriesOf(Component* c) {
    // typeid gives the most derived class only once construction has finished, so this must not be
    // reached from a component's constructor.
    if (!c->classRegistries_) c->classRegistries_ = &classRegistries_[&typeid(*c)];
    ClassRegistries& known = *c->classRegistries_;
    // Only registries made since the class was last asked about are tried. If a class has checked
    // 2 and there are now 4, just the third and fourth casts are made.
    while (known.checked < registryOrder_.size()) {
        const int slot = registryOrder_[known.checked++];
        if (typeRegistries_[static_cast<std::size_t>(slot)]->cast(c)) known.slots.push_back(slot);
    }
    return known.slots;
}

void Engine::RunFor(double seconds, Clock& clock) {
    // Measured in unscaled time, so time scale does not change the length of the run. That clock
    // stands still in the background, and the loop then goes on until the foreground returns or a
    // quit is requested.
    double start = Time::unscaledTimeD;
    while (Time::unscaledTimeD - start + kClockSlack < seconds && !Application::quitRequested()) {
        RunFrame(clock.NextFrameSeconds());
        if (Application::targetFrameRate > 0) clock.Pace(1.0 / Application::targetFrameRate);
    }
}

// ---- routines ----

std::uint64_t Engine::StartRoutine(Behaviour* host, Routine routine, const std::string& name) {
    // A result of 0 means nothing was started. StopRoutines reads an id of 0 as any id, so callers
    // should not pass a failed result on to it.
    if (!routine.valid()) return 0;
    if (host && !host->gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine '" + name + "' couldn't be started because the the game object '" +
                        host->gameObject().name + "' is inactive!");
        return 0;
    }
    auto slot = std::make_unique<RoutineSlot>();
    slot->host = Ref<Behaviour>(host);
    slot->hostKey = host;
    slot->name = name;
    slot->id = nextRoutineId_++;
    slot->routine = std::move(routine);
    RoutineSlot* raw = slot.get();
    std::uint64_t id = raw->id;
    if (host) linkRoutine(*raw, *host);
    // Listed and linked before its first resume, so the body can already find or stop itself. The
    // resume runs it up to its first wait within this call, and it may start further routines that
    // make the vector reallocate, hence the raw slot pointer.
    routines_.push_back(std::move(slot));
    resumeSlot(*raw);
    return id;
}

void Engine::resumeSlot(RoutineSlot& slot) {
    // The leaf is the innermost routine of a chain of nested ones, the one actually suspended. Its
    // old wait is wiped first, so that a stale condition cannot outlive the resume.
    Routine::Handle leaf = slot.routine.leaf();
    leaf.promise().wait = WaitKind::None;
    leaf.promise().request.reset();
    leaf.promise().predicate = nullptr;
    // A stack, since a running routine can start another. While it is not empty, StopRoutines and
    // sweepRoutines leave frames alone, because one of them is executing.
    runningSlots_.push_back(&slot);
    leaf.resume();
    runningSlots_.pop_back();
}

bool Engine::waitIsOver(const Routine::promise_type& p, bool fixedPhase) const {
    switch (p.wait) {
        case WaitKind::None:
            // With no wait recorded the routine goes on in the frame phase, never in a fixed step.
            return !fixedPhase;
        case WaitKind::FixedUpdate:
            return fixedPhase && fixedSerial_ >= p.fixedStep;
        case WaitKind::Child:
            return false;
        default:
            break;
    }
    // The remaining waits end only in the frame phase and only in a later frame: one with
    // afterFrame 10 is first looked at in frame 11, even if its time has already passed.
    if (fixedPhase || Time::frameCount <= p.afterFrame) return false;
    switch (p.wait) {
        case WaitKind::Seconds:
            // Game time here and unscaled time below, so a time scale of 0 freezes the first kind
            // of wait but not the second.
            return Time::timeD + kClockSlack >= p.until;
        case WaitKind::SecondsRealtime:
            return Time::unscaledTimeD + kClockSlack >= p.until;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return p.predicate && p.predicate();
        case WaitKind::Web:
            return !p.request || p.request->isDone();
        default:
            return false;
    }
}

void Engine::resumeRoutines(bool fixedPhase) {
    // Routines started during this walk have already run to their first wait, so they are left for
    // the next one. Nothing is erased until the sweep, which keeps the indexes valid.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineSlot* slot = routines_[i].get();
        // cancelled is tested first because a stopped slot may already hold an empty Routine.
        if (slot->cancelled || slot->routine.done()) continue;
        if (slot->hostKey && !slot->host) {
            slot->cancelled = true;
            continue;
        }
        if (!waitIsOver(slot->routine.leaf().promise(), fixedPhase)) continue;
        resumeSlot(*slot);
    }
    sweepRoutines();
}

// Frames are freed only when no routine is running, so a routine may stop itself safely.
void Engine::sweepRoutines() {
    if (!runningSlots_.empty()) return;
    std::erase_if(routines_, [this](const std::unique_ptr<RoutineSlot>& s) {
        if (!s->cancelled && !s->routine.done()) return false;
        // The host may well be alive, so its list has to let go of the slot before the slot is
        // deleted.
        unlinkRoutine(*s);
        return true;
    });
}

void Engine::linkRoutine(RoutineSlot& slot, Behaviour& host) {
    slot.owner = &host;
    slot.ownerIndex = host.hostedRoutines_.size();
    host.hostedRoutines_.push_back(&slot);
}

void Engine::unlinkRoutine(RoutineSlot& slot) {
    if (!slot.owner) return;
    // Constant-time removal: the last entry fills the gap. Taking B out of A B C D moves D to
    // index 1 and gives A D C. If the slot is itself the last, the assignments change nothing and
    // the pop removes it.
    auto& list = slot.owner->hostedRoutines_;
    RoutineSlot* last = list.back();
    list[slot.ownerIndex] = last;
    last->ownerIndex = slot.ownerIndex;
    list.pop_back();
    slot.owner = nullptr;
}

void Engine::StopRoutines(const Behaviour* host, const std::string* name, std::uint64_t id) {
    auto matches = [&](const RoutineSlot& s) {
        // A null name or a zero id matches anything. A null host matches only routines without a
        // host, not those of every host.
        return s.hostKey == host && (!name || s.name == *name) && (!id || s.id == id);
    };
    // A stopped routine's frame goes at once (its locals' destructors run now) unless some routine is
    // running, which may be this one; the slot itself is swept with the next resume.
    auto stop = [&](RoutineSlot& s) {
        s.cancelled = true;
        if (runningSlots_.empty()) s.routine = Routine{};
    };
    if (!host) {
        for (auto& s : routines_)
            if (matches(*s)) stop(*s);
        return;
    }
    // From the back: unlinking moves the last entry into the freed place, which has been seen.
    // Unlinked before the frame goes, so that its locals' destructors find the list in order.
    const auto& hosted = host->hostedRoutines_;
    for (std::size_t i = hosted.size(); i-- > 0;) {
        // Destroying a frame runs the destructors of its locals, which may stop more of this
        // host's routines and shrink the list below i.
        if (i >= hosted.size()) continue;
        RoutineSlot& s = *hosted[i];
        if (!matches(s)) continue;
        unlinkRoutine(s);
        stop(s);
    }
}

bool Engine::HasRoutine(const Behaviour* host, const std::string& name) const {
    if (!host) {
        return std::any_of(routines_.begin(), routines_.end(), [&](const std::unique_ptr<RoutineSlot>& s) {
            return !s->hostKey && s->name == name && !s->cancelled && !s->routine.done();
        });
    }
    return std::any_of(host->hostedRoutines_.begin(), host->hostedRoutines_.end(),
                       [&](const RoutineSlot* s) { return s->name == name && !s->cancelled && !s->routine.done(); });
}

void Engine::ForgetHost(Behaviour& host) {
    // Each unlink shortens the list by one, so the loop ends. The slots stay in the engine's own
    // lists, cancelled and without an owner, until those are swept; after this they no longer
    // reach the host through owner.
    while (!host.hostedRoutines_.empty()) {
        RoutineSlot* s = host.hostedRoutines_.back();
        s->cancelled = true;
        unlinkRoutine(*s);
    }
    while (!host.hostedInvokes_.empty()) {
        InvokeSlot* s = host.hostedInvokes_.back();
        s->cancelled = true;
        unlinkInvoke(*s);
    }
}

// ---- delayed calls ----

void Engine::AddInvoke(Behaviour* host, const std::string& name, float delay, float rate, std::function<void()> fn) {
    auto slot = std::make_unique<InvokeSlot>();
    slot->host = Ref<Behaviour>(host);
    slot->hostKey = host;
    slot->name = name;
    // A negative delay counts as zero. The call still does not run here but in the next
    // runInvokes, which is in the same frame if that stage has yet to come.
    slot->due = Time::timeD + std::max(0.0f, delay);
    slot->rate = rate;
    slot->fn = std::move(fn);
    if (host) linkInvoke(*slot, *host);
    invokes_.push_back(std::move(slot));
}

void Engine::linkInvoke(InvokeSlot& slot, Behaviour& host) {
    slot.owner = &host;
    slot.ownerIndex = host.hostedInvokes_.size();
    host.hostedInvokes_.push_back(&slot);
}

void Engine::unlinkInvoke(InvokeSlot& slot) {
    if (!slot.owner) return;
    auto& list = slot.owner->hostedInvokes_;
    InvokeSlot* last = list.back();
    list[slot.ownerIndex] = last;
    last->ownerIndex = slot.ownerIndex;
    list.pop_back();
    slot.owner = nullptr;
}

void Engine::runInvokes() {
    // Calls added by the ones run here wait for the next frame, even with a delay of zero.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        InvokeSlot* s = invokes_[i].get();
        if (s->cancelled) continue;
        if (s->hostKey && !s->host) {
            s->cancelled = true;
            continue;
        }
        if (Time::timeD + kClockSlack < s->due) continue;
        if (s->rate > 0.0f) {
            // Stepping from the due time and not from now keeps the rhythm from drifting. Each
            // pass makes at most one call per slot: with a rate of 0.1, due at 1.0 and time at
            // 1.35, it fires once and is next due at 1.1, catching up one call per frame.
            s->due += s->rate;
        } else {
            // Marked before the call, so that HasInvoke no longer counts it and the function may
            // schedule itself again under the same name.
            s->cancelled = true;
        }
        auto fn = s->fn;  // the call may cancel or add invokes
        fn();
    }
    std::erase_if(invokes_, [this](const std::unique_ptr<InvokeSlot>& s) {
        if (!s->cancelled) return false;
        unlinkInvoke(*s);
        return true;
    });
}

void Engine::CancelInvokes(const Behaviour* host, const std::string* name) {
    if (!host) {
        for (auto& s : invokes_)
            if (!s->hostKey && (!name || s->name == *name)) s->cancelled = true;
        return;
    }
    // Only marks the slots and leaves them linked, so it may be called from inside a delayed call.
    // runInvokes or ForgetHost unlinks them later.
    for (InvokeSlot* s : host->hostedInvokes_)
        if (!name || s->name == *name) s->cancelled = true;
}

bool Engine::HasInvoke(const Behaviour* host, const std::string* name) const {
    if (!host) {
        return std::any_of(invokes_.begin(), invokes_.end(), [&](const std::unique_ptr<InvokeSlot>& s) {
            return !s->hostKey && !s->cancelled && (!name || s->name == *name);
        });
    }
    return std::any_of(host->hostedInvokes_.begin(), host->hostedInvokes_.end(),
                       [&](const InvokeSlot* s) { return !s->cancelled && (!name || s->name == *name); });
}

// ---- destruction ----

void Engine::Destroy(Object* target, float delay) {
    if (!target) return;
    if (GameObject* go = target->AsGameObject()) {
        if (go->destroyPending_) return;
        // An immediate request marks the whole subtree now, which keeps pending Awakes and Starts
        // from running, but the memory stays until endOfFrame and runPass still calls hooks on it.
        // A delayed request marks nothing until it falls due.
        if (delay <= 0.0f) {
            std::vector<GameObject*> subtree;
            for (GameObject* g : subtreeOf(go, subtree)) {
                g->destroyPending_ = true;
                for (auto& c : g->components_) c->destroyPending_ = true;
            }
        }
    } else if (Component* c = target->AsComponent()) {
        if (c->gameObject_ && c == c->gameObject_->transform_) {
            Debug::LogError("Destroying the transform component is not permitted.");
            return;
        }
        if (delay <= 0.0f) c->destroyPending_ = true;
    }
    // The time is on the game clock. Holding a Ref lets endOfFrame notice that the target was
    // freed by other means before its turn.
    pendingDestroy_.push_back({Ref<Object>(target), Time::timeD + std::max(0.0f, delay)});
}

void Engine::collectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    // The parent goes in before its children; freeObject walks the result backwards and relies on
    // this order.
    out.push_back(go);
    for (Transform* t : go->transform().children()) collectSubtree(&t->gameObject(), out);
}

// The object and its descendants, parents first; a leaf (the usual case) costs no allocation.
std::span<GameObject* const> Engine::subtreeOf(GameObject*& go, std::vector<GameObject*>& storage) {
    // The span points at the caller's own variable, which is why go is taken by reference. That
    // variable, or storage in the other case, must outlive the span.
    if (go->transform().children().empty()) return {&go, 1};
    collectSubtree(go, storage);
    return storage;
}

void Engine::freeObject(GameObject* root) {
    std::vector<GameObject*> storage;
    const std::span<GameObject* const> subtree = subtreeOf(root, storage);
    // All OnDisable calls come first, then all releases with their OnDestroy, and only then is
    // memory freed, so these hooks can still reach any object of the subtree.
    for (GameObject* g : subtree) {
        g->destroyPending_ = true;
        for (auto& comp : g->components_) {
            Component* c = comp.get();
            c->destroyPending_ = true;
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* g : subtree)
        for (auto& comp : g->components_) releaseComponent(comp.get());
    if (Transform* p = root->transform().parent()) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root->transform()), siblings.end());
        root->transform().parent_ = nullptr;
    }
    // Children first, so no object outlives the transform its parent pointer names.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        g->transform().children_.clear();
        g->transform().parent_ = nullptr;
        tags_.Remove(g->tag, *g);
        // The slot is left empty (the list is closed up at the end of the frame): no search.
        const std::size_t index = g->objectIndex_;
        // The index is trusted only if the slot really holds this object. The reset is what
        // deletes the object and the components it owns.
        if (index < objects_.size() && objects_[index].get() == g) {
            objects_[index].reset();
            objectsHaveHoles_ = true;
        }
    }
}

void Engine::DestroyImmediate(GameObject* go) {
    if (go) freeObject(go);
}

void Engine::MarkDontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go;
    while (root->parentObject()) root = root->parentObject();
    std::vector<GameObject*> subtree;
    // The whole tree is marked from its root, because DestroySceneObjects picks roots by scene
    // handle and frees everything below them.
    collectSubtree(root, subtree);
    for (GameObject* g : subtree) g->scene_ = -1;
}

void Engine::DestroySceneObjects(int sceneHandle) {
    // Roots are gathered before any is freed, since OnDestroy may create objects and make objects_
    // reallocate during the walk.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && o->scene_ == sceneHandle && !o->parentObject()) roots.push_back(o.get());
    for (GameObject* r : roots) freeObject(r);
}

void Engine::endOfFrame() {
    if (!pendingDestroy_.empty()) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroy_) (Time::timeD + kClockSlack >= p.when ? due : later).push_back(std::move(p));
        // The queue is replaced before anything is freed, so a Destroy made from OnDisable or
        // OnDestroy is kept for the end of the next frame.
        pendingDestroy_.swap(later);
        for (auto& p : due) {
            Object* target = p.target.get();
            // Empty when an earlier entry has already freed the target, for example a component
            // whose object was due as well, or a component queued twice.
            if (!target) continue;
            if (GameObject* go = target->AsGameObject()) {
                freeObject(go);
            } else if (Component* c = target->AsComponent()) {
                // Taken before the erase below, which deletes c.
                GameObject& owner = c->gameObject();
                if (c->enabledNotified_) {
                    c->enabledNotified_ = false;
                    c->OnDisable();
                }
                releaseComponent(c);
                auto& list = owner.components_;
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [c](const std::unique_ptr<Component>& u) { return u.get() == c; }),
                           list.end());
            }
        }
    }
    // Scene changes come before the sweep and the compaction, so that holes they leave are closed
    // in the same pass.
    scenes_->applyPending();
    sweepRoutines();
    compactLists();
}

// Everything but OnDisable of a component about to be freed; its slot in the list is cleared so
// frame loops skip it until the list is compacted at the end of the frame.
void Engine::releaseComponent(Component* c) {
    HierarchyRevision::Bump();
    if (auto* b = c->AsBehaviour()) {
        StopRoutines(b, nullptr);
        CancelInvokes(b, nullptr);
    }
    // A component that was never awoken gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    // Unlinks the cancelled calls, and whatever OnDestroy started, before the host is freed.
    if (auto* b = c->AsBehaviour()) ForgetHost(*b);
    for (auto& s : systems_) s->ComponentDestroyed(*c);
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c)
        components_[c->registryIndex_] = nullptr;
    const std::uint64_t serial = c->registrySerial_;
    if (c->hooks_ & kHookUpdate) updateList_.remove(serial);
    if (c->hooks_ & kHookFixedUpdate) fixedUpdateList_.remove(serial);
    if (c->hooks_ & kHookLateUpdate) lateUpdateList_.remove(serial);
    if (c->hooks_ & kHookOnGUI) guiList_.remove(serial);
    // registriesOf first catches up with registries made since the component was registered.
    // createTypeRegistry put it in those lists too, and leaving it there would keep a pointer to
    // freed memory. The casts need the component still whole.
    for (int slot : registriesOf(c)) typeRegistries_[static_cast<std::size_t>(slot)]->list.remove(serial);
    listsHaveHoles_ = true;
    if (!pendingAwake_.empty())
        std::replace(pendingAwake_.begin(), pendingAwake_.end(), c, static_cast<Component*>(nullptr));
}

// Closes the holes freed objects and components left this frame, in one pass per list.
void Engine::compactLists() {
    if (objectsHaveHoles_) {
        std::erase(objects_, nullptr);
        // Closing the holes shifts objects down, so each one's index is rewritten to match;
        // freeObject finds the slot by it.
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->objectIndex_ = i;
        objectsHaveHoles_ = false;
    }
    if (!listsHaveHoles_) return;
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    for (ComponentList* list : {&updateList_, &fixedUpdateList_, &lateUpdateList_, &guiList_}) list->compact();
    for (auto& r : typeRegistries_)
        if (r) r->list.compact();
    listsHaveHoles_ = false;
}

void Engine::NotifyPause(bool paused) {
    // The count is fixed up front, so components registered by a handler are not told, and ones
    // released meanwhile show up as null.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->awoken_) c->OnApplicationPause(paused);
}

void Engine::EnterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    backgroundSeconds_ = 0.0;
    Debug::Log("App entered the background at " + clockText());
    NotifyPause(true);
    for (auto& s : systems_) s->OnApplicationPause(true);
    // Saved last, so that preferences written by the pause handlers are included.
    PlayerPrefs::Save();
}

void Engine::EnterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    // Makes the next RunFrame ignore the time spent away.
    rebaseClock_ = true;
    char away[32];
    std::snprintf(away, sizeof away, "%.2f", backgroundSeconds_);
    Debug::Log(std::string("App back in the foreground after ") + away + " s away at " + clockText());
    for (auto& s : systems_) s->OnApplicationPause(false);
    NotifyPause(false);
}

void Engine::NotifyQuit() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->awoken_) c->OnApplicationQuit();
}

// ---- free functions ----

void Destroy(Object* target, float delay) { Engine::current().Destroy(target, delay); }
// Unlike Destroy this frees the object and its children before it returns, so pointers to them are
// dead afterwards. Like the other free functions here, it throws std::logic_error when no engine
// exists.
void DestroyImmediate(GameObject* target) { Engine::current().DestroyImmediate(target); }
void DontDestroyOnLoad(GameObject* target) { Engine::current().MarkDontDestroyOnLoad(target); }

}  // namespace engine
