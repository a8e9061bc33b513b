// Assembles an AnimatorController in code by names: parameters, states with their clips, and
// transitions from a state or from any state. A name that does not resolve is a content mistake:
// the transition is left out and the mistake is listed in problems().
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace content::detail {

struct Condition {
    std::string parameter;
    engine::AnimatorConditionMode mode = engine::AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct TransitionSettings {
    float duration = 0.1f;
    std::optional<float> exitTime;
    bool canTransitionToSelf = false;
};

class ControllerBuilder {
public:
    explicit ControllerBuilder(std::string name);

    void Parameter(const std::string& name, engine::AnimatorParameterType type, bool defaultBool = false);
    // The first state added is the default state.
    void State(const std::string& name, std::shared_ptr<const engine::AnimationClip> clip, bool loop = false);
    void Transition(const std::string& from, const std::string& to, std::vector<Condition> conditions,
                    TransitionSettings settings = {});
    void AnyState(const std::string& to, std::vector<Condition> conditions, TransitionSettings settings = {});

    const std::vector<std::string>& problems() const { return problems_; }
    engine::AnimatorController Build();

private:
    std::optional<engine::AnimatorTransition> make(int from, const std::string& to,
                                                   const std::vector<Condition>& conditions,
                                                   const TransitionSettings& settings);
    engine::AnimatorController controller_;
    std::vector<std::string> problems_;
};

}  // namespace content::detail
