/*
 * Plays a controller's states on a figure, one step per call to Advance: clip time moves on, the
 * events it passes go out as messages, a transition may start, and the resulting pose is written
 * to the rig's joints. Every public entry that needs the controller first goes through
 * ensureBound, while bindRig maps clip tracks to joint indices at the start of each step. Event
 * handlers run in the middle of a step and may play another state, disable the animator or free
 * it. For that reason state changes go through enterState, whose serial number fireEvents compares
 * after each message, and Advance tests its own handle before touching members again.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationMath.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Rig.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// A frame that jumps over many loops of a short clip fires each pass, up to this many; beyond it
// the passes are dropped rather than flooding the frame.
constexpr std::size_t kMaxEventFiringsPerStep = 64;

AnimationSystem* runningSystem() { return Engine::exists() ? Engine::current().GetSystem<AnimationSystem>() : nullptr; }

}  // namespace

// The rig handle, rig id and track tables are left at their defaults, so the copy looks up its own
// rig on its first step. Copying bound_ along with the values keeps ensureBound from rebinding and
// resetting the parameters to their defaults, as long as the source was bound to its present
// controller.
Animator::Animator(const Animator& other)
    : Cloneable<Animator, Behaviour>(other),
      runtimeAnimatorController(other.runtimeAnimatorController),
      applyRootMotion(other.applyRootMotion),
      speed(other.speed),
      bound_(other.bound_),
      floats_(other.floats_),
      ints_(other.ints_) {
    if (bound_) enterState(bound_->defaultState, 0.0);
}

void Animator::OnEnable() {
    if (AnimationSystem* system = runningSystem()) system->Register(*this);
}

void Animator::OnDisable() {
    if (AnimationSystem* system = runningSystem()) system->Unregister(*this);
}

// ---- binding ----

bool Animator::ensureBound() const {
    // Binding only caches what the controller implies; it changes no observable value.
    if (runtimeAnimatorController != bound_) const_cast<Animator*>(this)->bindController();
    return bound_ != nullptr;
}

// Drops everything derived from the previous controller, including parameter values. The tables
// are cleared before the null check, so removing the controller leaves no track pointers into
// clips that may be freed with it. A rigId_ of 0 marks the tracks as unmapped: if a handler
// rebinds in mid-step, applyPose leaves the rig alone instead of indexing an empty stateTracks_.
void Animator::bindController() {
    bound_ = runtimeAnimatorController;
    inTransition_ = false;
    stateTracks_.clear();
    rigId_ = 0;
    floats_.clear();
    ints_.clear();
    if (!bound_) return;
    // Both arrays get an entry for every parameter, whatever its type, so one parameter index is
    // valid in either.
    for (const AnimatorParameter& p : bound_->parameters) {
        floats_.push_back(p.defaultFloat);
        ints_.push_back(p.type == AnimatorParameterType::Int ? p.defaultInt : (p.defaultBool ? 1 : 0));
    }
    enterState(bound_->defaultState, 0.0);
}

void Animator::bindRig() {
    Rig* rig = rig_.get();
    if (!rig) {
        rig = GetComponent<Rig>();
        if (!rig) rig = GetComponentInChildren<Rig>();
        rig_ = rig;
    }
    if (!rig) {
        rigId_ = 0;
        return;
    }
    // The id notices another rig, the revision a changed joint list, and the table size a
    // controller bound since the last mapping. If all three agree, the step costs no name lookups.
    if (rig->GetInstanceID() == rigId_ && rig->revision() == rigRevision_ &&
        stateTracks_.size() == bound_->states.size())
        return;
    rigId_ = rig->GetInstanceID();
    rigRevision_ = rig->revision();
    stateTracks_.assign(bound_->states.size(), {});
    // A track naming a joint the rig lacks is left out. The stored pointers lead into clips owned
    // through bound_, so they must not outlive that binding.
    for (std::size_t s = 0; s < bound_->states.size(); ++s)
        for (const JointTrack& track : bound_->states[s].clip->tracks)
            if (int joint = rig->FindJoint(track.joint); joint >= 0) stateTracks_[s].push_back({joint, &track});
    // The saved pose is ordered by the old joint indices. Emptied, it can't be blended onto
    // different joints if a transition is interrupted before the next pose is written.
    lastRotations_.clear();
}

const AnimatorState& Animator::stateOf(const Playback& p) const {
    return bound_->states[static_cast<std::size_t>(p.state)];
}

// The serial grows even when a state is entered again, which comparing state indices would miss.
// Callers settle inTransition_ and save source_ beforehand, because current_ is overwritten here.
void Animator::enterState(int state, double time) {
    current_ = {state, time};
    startPending_ = true;
    ++stateSerial_;
}

// ---- parameters ----

void Animator::warnOnce(const std::string& key, const std::string& message) const {
    if (warned_.insert(key).second) Debug::LogWarning("Animator on '" + gameObject().name + "': " + message);
}

// Binding happens before the lookup, so a value set right after assigning a controller lands on
// fresh defaults and is not wiped by the next step. The result is an index for floats_ and ints_,
// or -1 after a warning.
int Animator::parameterFor(const std::string& parameterName, AnimatorParameterType type) const {
    if (!ensureBound()) {
        warnOnce("", "no controller to take parameter '" + parameterName + "'");
        return -1;
    }
    int index = bound_->FindParameter(parameterName);
    if (index < 0) {
        warnOnce(parameterName, "parameter '" + parameterName + "' does not exist");
        return -1;
    }
    AnimatorParameterType actual = bound_->parameters[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        warnOnce(parameterName, "parameter '" + parameterName + "' is a " + ParameterTypeName(actual) + ", not a " +
                                    ParameterTypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(const std::string& parameterName) {
    if (int i = parameterFor(parameterName, AnimatorParameterType::Trigger); i >= 0) {
        // Counts only the change from unset to set. If AnimationSystem noted revision 5 after this
        // animator's step and another's clip event then sets the trigger, it sees 6 and runs a
        // zero-time step to take the transition in the same frame.
        if (ints_[static_cast<std::size_t>(i)] == 0) ++switchRevision_;
        ints_[static_cast<std::size_t>(i)] = 1;
    }
}
void Animator::ResetTrigger(const std::string& parameterName) {
    if (int i = parameterFor(parameterName, AnimatorParameterType::Trigger); i >= 0)
        ints_[static_cast<std::size_t>(i)] = 0;
}
bool Animator::IsTriggerSet(const std::string& parameterName) const {
    int i = parameterFor(parameterName, AnimatorParameterType::Trigger);
    return i >= 0 && ints_[static_cast<std::size_t>(i)] != 0;
}
void Animator::SetBool(const std::string& parameterName, bool value) {
    if (int i = parameterFor(parameterName, AnimatorParameterType::Bool); i >= 0) {
        if (ints_[static_cast<std::size_t>(i)] != (value ? 1 : 0)) ++switchRevision_;
        ints_[static_cast<std::size_t>(i)] = value ? 1 : 0;
    }
}
bool Animator::GetBool(const std::string& parameterName) const {
    int i = parameterFor(parameterName, AnimatorParameterType::Bool);
    return i >= 0 && ints_[static_cast<std::size_t>(i)] != 0;
}
// Unlike triggers and bools, floats and integers leave switchRevision_ alone, so a change made
// after this frame's step waits for the next one.
void Animator::SetFloat(const std::string& parameterName, float value) {
    if (int i = parameterFor(parameterName, AnimatorParameterType::Float); i >= 0)
        floats_[static_cast<std::size_t>(i)] = value;
}
float Animator::GetFloat(const std::string& parameterName) const {
    int i = parameterFor(parameterName, AnimatorParameterType::Float);
    return i >= 0 ? floats_[static_cast<std::size_t>(i)] : 0.0f;
}
void Animator::SetInteger(const std::string& parameterName, int value) {
    if (int i = parameterFor(parameterName, AnimatorParameterType::Int); i >= 0)
        ints_[static_cast<std::size_t>(i)] = value;
}
int Animator::GetInteger(const std::string& parameterName) const {
    int i = parameterFor(parameterName, AnimatorParameterType::Int);
    return i >= 0 ? ints_[static_cast<std::size_t>(i)] : 0;
}
bool Animator::HasParameter(const std::string& parameterName) const {
    return ensureBound() && bound_->FindParameter(parameterName) >= 0;
}

// ---- state queries and jumps ----

const std::string& Animator::currentStateName() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return ensureBound() ? stateOf(current_).name : none;
}

bool Animator::IsInState(const std::string& stateName) const {
    return ensureBound() && stateOf(current_).name == stateName;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    if (!ensureBound()) return {};
    const AnimatorState& s = stateOf(current_);
    return {s.name, static_cast<float>(current_.time / s.clip->length), s.clip->length, s.loop};
}

bool Animator::IsInTransition() const { return ensureBound() && inTransition_; }

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!ensureBound()) {
        warnOnce("", "no controller to play state '" + stateName + "'");
        return;
    }
    int state = bound_->FindState(stateName);
    if (state < 0) {
        warnOnce("state:" + stateName, "state '" + stateName + "' does not exist");
        return;
    }
    // Any running blend is dropped. A normalized time of 0.5 in a 2 s clip starts at 1.0 s;
    // negative values start at 0, while values above 1 are kept. The rig shows the new state at
    // the next step.
    inTransition_ = false;
    enterState(state, std::max(0.0f, normalizedTime) *
                          static_cast<double>(bound_->states[static_cast<std::size_t>(state)].clip->length));
}

// Clearing bound_ makes it differ from an assigned controller, which is what triggers ensureBound
// to bind again.
void Animator::Rebind() {
    bound_.reset();
    ensureBound();
}

// ---- transitions ----

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold. An empty list passes, so a transition with just an exit time
    // depends on time alone.
    for (const AnimatorCondition& c : t.conditions) {
        auto i = static_cast<std::size_t>(c.parameter);
        bool isFloat = bound_->parameters[i].type == AnimatorParameterType::Float;
        float value = isFloat ? floats_[i] : static_cast<float>(ints_[i]);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::Greater:
                holds = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is truncated to an integer before comparing: 2.9 matches the value
                // 2.
                holds = ints_[i] == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEquals:
                holds = ints_[i] != static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::If:
                holds = ints_[i] != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = ints_[i] == 0;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::transitionApplies(const AnimatorTransition& t, double previousTime) const {
    if (t.hasExitTime) {
        const AnimatorState& s = stateOf(current_);
        double length = s.clip->length;
        // Both ends of the step are given in clip lengths: moving from 1.8 s to 2.1 s in a 2 s
        // clip passes 0.9 and 1.05.
        if (!AnimationMath::ExitTimeReached(previousTime / length, current_.time / length, t.exitTime, s.loop))
            return false;
    }
    return conditionsHold(t);
}

const AnimatorTransition* Animator::findTransition(double previousTime) const {
    // Transitions from any state come first, then the current state's, each in document order.
    for (const AnimatorTransition& t : bound_->anyStateTransitions) {
        // During a blend current_ is already the target, so a condition that stays true does not
        // restart the same blend every frame.
        if (t.to == current_.state && !t.canTransitionToSelf) continue;
        if (transitionApplies(t, previousTime)) return &t;
    }
    for (const AnimatorTransition& t : bound_->stateTransitions[static_cast<std::size_t>(current_.state)])
        if (transitionApplies(t, previousTime)) return &t;
    return nullptr;
}

void Animator::startTransition(const AnimatorTransition& t) {
    // Only the triggers this transition tests are consumed; others stay set for later steps.
    for (const AnimatorCondition& c : t.conditions)
        if (bound_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            ints_[static_cast<std::size_t>(c.parameter)] = 0;
    if (t.duration > 0.0f) {
        // Interrupting a blend freezes the pose on screen as the new source.
        sourceFrozen_ = inTransition_;
        if (sourceFrozen_) {
            frozenRotations_ = lastRotations_;
            frozenRootHeight_ = lastRootHeight_;
        } else {
            // Must be saved before enterState replaces current_. A blend that ended earlier in
            // this step has already cleared inTransition_, so its target becomes a live source
            // here.
            source_ = current_;
        }
        inTransition_ = true;
        transitionElapsed_ = 0.0f;
        transitionDuration_ = t.duration;
    } else {
        inTransition_ = false;
    }
    enterState(t.to, 0.0);
}

// ---- events ----

bool Animator::fireEvents(const Playback& p, double from, double to, bool includeStart) {
    std::shared_ptr<const AnimationClip> clip = stateOf(p).clip;  // a handler may swap the controller
    if (clip->events.empty()) return true;
    std::vector<std::size_t> firing;
    // The list is walked from a local vector, so it survives if a handler frees this animator, and
    // a nested call can't overwrite it. Swapping it back afterwards keeps its capacity for the
    // next step.
    firing.swap(firingScratch_);
    firing.clear();
    AnimationMath::CollectEventFirings(clip->events, from, to, clip->length, stateOf(p).loop, includeStart,
                                       kMaxEventFiringsPerStep, firing);
    Ref<Animator> self(this);
    std::uint64_t serial = stateSerial_;
    GameObject& target = gameObject();
    for (std::size_t index : firing) {
        const AnimationEvent& e = clip->events[index];
        target.SendMessage(e.functionName, e.messageArgument());
        if (!self) return false;  // freed by a handler: touch nothing more
        // The remaining events belong to a state that is no longer playing, so they are dropped.
        if (serial != stateSerial_ || !isActiveAndEnabled()) {
            firingScratch_.swap(firing);
            return false;
        }
    }
    firingScratch_.swap(firing);
    return true;
}

// ---- the frame step ----

void Animator::Advance(float deltaTime) {
    if (!ensureBound()) return;
    bindRig();
    // A negative speed stops playback instead of reversing it. With deltaTime 0.02, speed 1.5 and
    // state speed 2, step is 0.03 and clip time moves 0.06; the blend below advances by 0.03,
    // without the state's speed.
    float step = std::max(0.0f, deltaTime * speed);
    Ref<Animator> self(this);

    // 1. The current state plays on and fires the events it passes.
    const AnimatorState& state = stateOf(current_);
    double previous = current_.time;
    current_.time += static_cast<double>(step) * state.speed;
    // Worked out before any event fires, because a handler may rebind the controller and leave the
    // state reference dangling.
    float forward = AnimationMath::RootDisplacement(state.clip->rootForward, previous, current_.time,
                                                    state.clip->length, state.loop);
    bool includeStart = startPending_;
    // Cleared before firing, so that a handler calling Play can set it again for the next step.
    startPending_ = false;
    if (!fireEvents(current_, previous, current_.time, includeStart)) {
        // A handler that changed the state gets its new pose shown this frame, without root motion
        // from the old one. Blending and transitions wait for the next step.
        if (self && isActiveAndEnabled()) applyPose(0.0f);
        return;
    }

    // 2. A running blend moves on; the source keeps playing but fires nothing more.
    if (inTransition_) {
        transitionElapsed_ += step;
        float w = std::min(1.0f, transitionElapsed_ / transitionDuration_);
        if (!sourceFrozen_) {
            const AnimatorState& from = stateOf(source_);
            double sourcePrevious = source_.time;
            source_.time += static_cast<double>(step) * from.speed;
            float sourceForward = AnimationMath::RootDisplacement(from.clip->rootForward, sourcePrevious, source_.time,
                                                                  from.clip->length, from.loop);
            // Root motion is mixed by the blend weight: at w 0.25, 0.04 from the target and 0.02
            // from the source give 0.025. A frozen source adds no movement of its own.
            forward = w * forward + (1.0f - w) * sourceForward;
        } else {
            forward *= w;
        }
        if (transitionElapsed_ >= transitionDuration_) inTransition_ = false;
    }

    // 3. At most one transition per step; the state it enters fires its start events at once.
    if (const AnimatorTransition* t = findTransition(previous)) {
        startTransition(*t);
        // The start events fire on the next line; left pending, they would fire again in the next
        // step.
        startPending_ = false;
        if (!fireEvents(current_, current_.time, current_.time, true) && (!self || !isActiveAndEnabled())) return;
    }

    // 4. Pose the rig.
    applyPose(forward);
}

void Animator::samplePose(const Playback& p, std::vector<Quaternion>& rotations, float& rootHeight) const {
    const AnimatorState& s = stateOf(p);
    float t = AnimationMath::ClipTime(p.time, s.clip->length, s.loop);
    // Joints without a track keep what the caller put in rotations, which is why applyPose fills
    // it with rest rotations first.
    for (const BoundTrack& bt : stateTracks_[static_cast<std::size_t>(p.state)])
        rotations[static_cast<std::size_t>(bt.joint)] = AnimationMath::SampleRotation(bt.track->keys, t);
    rootHeight = AnimationMath::SampleFloat(s.clip->rootHeight, t);
}

void Animator::applyPose(float forwardMotion) {
    // Comes before the rig check, so the object travels even when it has no rig to pose.
    if (applyRootMotion && forwardMotion != 0.0f) {
        Transform& t = transform();
        t.SetLocalPosition(t.localPosition() + t.localRotation() * Vector3(0.0f, 0.0f, forwardMotion));
    }
    Rig* rig = rig_.get();
    if (!rig || rig->GetInstanceID() != rigId_) return;
    const std::vector<RigJoint>& joints = rig->joints();
    std::size_t n = joints.size();
    pose_.resize(n);
    for (std::size_t i = 0; i < n; ++i) pose_[i] = joints[i].restRotation;
    float height = 0.0f;
    samplePose(current_, pose_, height);

    if (inTransition_) {
        float w = std::min(1.0f, transitionElapsed_ / transitionDuration_);
        float sourceHeight = frozenRootHeight_;
        // If the joint count no longer fits the frozen pose, the blend starts from rest rotations
        // but keeps the frozen height.
        if (sourceFrozen_ && frozenRotations_.size() == n) {
            sourcePose_ = frozenRotations_;
        } else {
            sourcePose_.resize(n);
            for (std::size_t i = 0; i < n; ++i) sourcePose_[i] = joints[i].restRotation;
            if (!sourceFrozen_) samplePose(source_, sourcePose_, sourceHeight);
        }
        for (std::size_t i = 0; i < n; ++i) pose_[i] = Quaternion::Slerp(sourcePose_[i], pose_[i], w);
        height = sourceHeight + (height - sourceHeight) * w;
    }

    for (std::size_t i = 0; i < n; ++i) {
        Transform* jt = joints[i].transform.get();
        if (!jt) continue;
        jt->SetLocalRotationUnmarked(pose_[i]);
        // The height is added to the rest position, not the present one, so it does not build up
        // from frame to frame.
        if (joints[i].parent < 0) jt->SetLocalPositionUnmarked(joints[i].restPosition + Vector3(0.0f, height, 0.0f));
    }
    // Every joint changed: marking the joints no other joint lies above marks them all.
    for (std::size_t i = 0; i < n; ++i) {
        Transform* jt = joints[i].transform.get();
        if (!jt) continue;
        const int parent = joints[i].parent;
        Transform* above = parent >= 0 ? joints[static_cast<std::size_t>(parent)].transform.get() : nullptr;
        // The joint list alone does not decide this: a joint whose parent object is gone, or that
        // was moved out from under it, needs its own mark.
        if (above && jt->IsChildOf(*above)) continue;
        jt->MarkChanged();
    }
    lastRotations_ = pose_;
    lastRootHeight_ = height;
}

}  // namespace engine
