// The engine's animation step: once per frame, after routines and delayed calls, every enabled
// animator advances on scaled time (and fires its clip events); then OnAnimatorMove runs on the
// components of each animated object. Add it with engine.AddSystem<engine::AnimationSystem>().
#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    // Takes on the animators that are already enabled in the running engine.
    AnimationSystem();

    void Animate(float deltaTime) override;

    // Animators enlist themselves when enabled and leave when disabled (a freed one is disabled
    // first, and its handle reads null from then on), so a destroy costs the system nothing.
    void Register(Animator& animator);
    void Unregister(Animator& animator);
    std::size_t animatorCount() const { return animators_.size(); }

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
