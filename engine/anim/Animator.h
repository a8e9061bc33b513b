// Runs an AnimatorController on the model object it sits on: holds the parameter values, the
// current state and any transition, poses the Rig on the same object (blending between states
// over a transition's duration) and fires clip events as messages on its object (SendMessage).
// The AnimationSystem advances every enabled animator once per frame on scaled time, so animators
// stand still while the time scale is 0.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

namespace engine {

class Rig;

struct AnimatorStateInfo {
    std::string name;             // empty when the animator has no controller
    float normalizedTime = 0.0f;  // time in the state over the clip's length; keeps growing while it loops
    float length = 0.0f;          // clip length in seconds
    bool loop = false;
};

class Animator : public Cloneable<Animator, Behaviour> {
public:
    Animator() = default;
    // Copies the settings and parameter values; the copy starts its state machine afresh.
    Animator(const Animator& other);

    std::shared_ptr<const AnimatorController> runtimeAnimatorController;
    // Moves this object along its forward by the clips' "rootForward" displacement.
    bool applyRootMotion = false;
    float speed = 1.0f;

    // Parameters. Unknown names and wrong types are logged once per name and otherwise ignored.
    void SetTrigger(const std::string& parameterName);
    void ResetTrigger(const std::string& parameterName);
    void SetBool(const std::string& parameterName, bool value);
    bool GetBool(const std::string& parameterName) const;
    void SetFloat(const std::string& parameterName, float value);
    float GetFloat(const std::string& parameterName) const;
    void SetInteger(const std::string& parameterName, int value);
    int GetInteger(const std::string& parameterName) const;
    bool HasParameter(const std::string& parameterName) const;
    // A trigger that is set and not yet consumed by a transition.
    bool IsTriggerSet(const std::string& parameterName) const;

    // The state the animator is in, or is moving into while a transition runs.
    bool IsInState(const std::string& stateName) const;
    const std::string& currentStateName() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    bool IsInTransition() const;
    // Jumps to a state at once (no blend), at the given normalized time.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    // Back to the controller's default state and parameter defaults.
    void Rebind();

    // One step of the state machine by `deltaTime` seconds (already scaled by the time scale):
    // advance, fire events, take transitions, pose the rig. The AnimationSystem calls it.
    void Advance(float deltaTime);
    // Counts trigger sets and bool changes, so the AnimationSystem can tell when a clip event of
    // another animator changed this one's parameters after it had already advanced this frame.
    std::uint64_t switchRevision() const { return switchRevision_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Playback of one state: unwrapped clip time in seconds (double, so long loops keep precision).
    struct Playback {
        int state = -1;
        double time = 0.0;
    };
    struct BoundTrack {
        int joint;
        const JointTrack* track;
    };
    // Binding is lazy: the first call after the controller or the rig changed maps names to indices.
    bool ensureBound() const;
    void bindController();
    void bindRig();
    const AnimatorState& stateOf(const Playback& p) const;
    void enterState(int state, double time);
    int parameterFor(const std::string& parameterName, AnimatorParameterType type) const;
    void warnOnce(const std::string& key, const std::string& message) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    const AnimatorTransition* findTransition(double previousTime) const;
    bool transitionApplies(const AnimatorTransition& t, double previousTime) const;
    void startTransition(const AnimatorTransition& t);
    // False when a handler destroyed or disabled the animator or changed its state.
    bool fireEvents(const Playback& p, double from, double to, bool includeStart);
    void samplePose(const Playback& p, std::vector<Quaternion>& rotations, float& rootHeight) const;
    void applyPose(float forwardMotion);

    // Bindings, rebuilt when the controller or the rig changes.
    std::shared_ptr<const AnimatorController> bound_;
    Ref<Rig> rig_;
    std::uint64_t rigId_ = 0;
    unsigned rigRevision_ = 0;
    std::vector<std::vector<BoundTrack>> stateTracks_;  // per state
    mutable std::unordered_set<std::string> warned_;

    // Parameter values by parameter index: floats, and ints/bools/triggers (0 or 1) as ints.
    std::vector<float> floats_;
    std::vector<int> ints_;

    Playback current_;
    bool startPending_ = false;  // the current state's events at its start time are still to fire
    // While a transition runs: the source, either a live state or a frozen pose (after an interruption).
    bool inTransition_ = false;
    Playback source_;
    bool sourceFrozen_ = false;
    std::vector<Quaternion> frozenRotations_;
    float frozenRootHeight_ = 0.0f;
    float transitionElapsed_ = 0.0f;
    float transitionDuration_ = 0.0f;
    // Counts state changes, so that event firing can tell when a handler changed the state.
    std::uint64_t stateSerial_ = 0;
    std::uint64_t switchRevision_ = 0;

    // The pose written last (a frozen source is taken from it) and scratch space for sampling.
    std::vector<Quaternion> lastRotations_;
    float lastRootHeight_ = 0.0f;
    std::vector<Quaternion> pose_, sourcePose_;
    std::vector<std::size_t> firingScratch_;
};

}  // namespace engine
