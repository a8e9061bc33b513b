// Names to indices for the controller's parameters and states.
#include "content/detail/ControllerBuilder.h"

namespace content::detail {

ControllerBuilder::ControllerBuilder(std::string name) { controller_.name = std::move(name); }

void ControllerBuilder::Parameter(const std::string& name, engine::AnimatorParameterType type, bool defaultBool) {
    engine::AnimatorParameter p;
    p.name = name;
    p.type = type;
    p.defaultBool = defaultBool;
    controller_.parameters.push_back(p);
    // The index is rebuilt after each addition so that make can look the name up straight away.
    controller_.RebuildIndex();
}

void ControllerBuilder::State(const std::string& name, std::shared_ptr<const engine::AnimationClip> clip, bool loop) {
    if (!clip) {
        // A missing clip is reported, but the state is still added with an empty one, so later
        // transitions that name it resolve and bring no further problems.
        problems_.push_back("state '" + name + "' has no clip");
        clip = std::make_shared<const engine::AnimationClip>();
    }
    engine::AnimatorState s;
    s.name = name;
    s.clip = std::move(clip);
    s.loop = loop;
    controller_.states.push_back(std::move(s));
    // One transition list per state, at the same index as the state; Transition relies on the two
    // growing together.
    controller_.stateTransitions.emplace_back();
    controller_.RebuildIndex();
}

// Resolves names against what has been added so far, so states and parameters must come before the
// transitions that use them. It stops at the first unknown name and returns nothing, so a
// transition is never stored with some of its conditions missing.
std::optional<engine::AnimatorTransition> ControllerBuilder::make(int from, const std::string& to,
                                                                  const std::vector<Condition>& conditions,
                                                                  const TransitionSettings& settings) {
    engine::AnimatorTransition t;
    t.from = from;
    t.to = controller_.FindState(to);
    if (t.to < 0) {
        problems_.push_back("transition to unknown state '" + to + "'");
        return std::nullopt;
    }
    for (const Condition& c : conditions) {
        int index = controller_.FindParameter(c.parameter);
        if (index < 0) {
            problems_.push_back("transition to '" + to + "' on unknown parameter '" + c.parameter + "'");
            return std::nullopt;
        }
        t.conditions.push_back({index, c.mode, c.threshold});
    }
    t.duration = settings.duration;
    t.hasExitTime = settings.exitTime.has_value();
    // The 1.0 is only a filler when no exit time was given; hasExitTime tells that case from an
    // explicit 1.0.
    t.exitTime = settings.exitTime.value_or(1.0f);
    t.canTransitionToSelf = settings.canTransitionToSelf;
    return t;
}

void ControllerBuilder::Transition(const std::string& from, const std::string& to, std::vector<Condition> conditions,
                                   TransitionSettings settings) {
    int source = controller_.FindState(from);
    // Returns before make runs, so a wrong target or parameter in the same call is not listed
    // until the source name resolves.
    if (source < 0) {
        problems_.push_back("transition from unknown state '" + from + "'");
        return;
    }
    if (auto t = make(source, to, conditions, settings))
        controller_.stateTransitions[static_cast<std::size_t>(source)].push_back(*t);
}

void ControllerBuilder::AnyState(const std::string& to, std::vector<Condition> conditions,
                                 TransitionSettings settings) {
    // The source -1 stands for no particular state; it cannot clash with a real one, since state
    // indices start at 0.
    if (auto t = make(-1, to, conditions, settings)) controller_.anyStateTransitions.push_back(*t);
}

engine::AnimatorController ControllerBuilder::Build() {
    controller_.defaultState = 0;
    controller_.RebuildIndex();
    // Returns a copy, so the builder can be extended and built again. Problems do not stop the
    // build; the caller has to read problems().
    return controller_;
}

}  // namespace content::detail
