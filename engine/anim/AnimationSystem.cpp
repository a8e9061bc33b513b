#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

AnimationSystem::AnimationSystem() {
    if (!Engine::exists()) return;
    const ComponentList& existing = Engine::current().componentsOfType<Animator>();
    for (std::size_t i = 0; i < existing.size(); ++i) {
        auto* a = static_cast<Animator*>(existing[i].typed);
        if (a && a->awoken_ && a->isActiveAndEnabled()) Register(*a);
    }
}

void AnimationSystem::Register(Animator& animator) {
    for (const Ref<Animator>& a : animators_)
        if (a.get() == &animator) return;
    animators_.emplace_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.get() == &animator; });
}

void AnimationSystem::Animate(float deltaTime) {
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    // A stopped clock (time scale 0) freezes every animator: no play, no events, no transitions.
    if (deltaTime <= 0.0f) return;
    // Handlers of clip events may enable or disable animators; walk a snapshot.
    std::vector<Ref<Animator>> batch = animators_;
    std::vector<Ref<GameObject>> animated;
    animated.reserve(batch.size());
    std::vector<std::pair<Ref<Animator>, std::uint64_t>> advanced;
    advanced.reserve(batch.size());
    for (const Ref<Animator>& ref : batch) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(deltaTime);
        if (!ref) continue;
        advanced.emplace_back(ref, ref->switchRevision());
        GameObject* go = &ref->gameObject();
        if (std::find(animated.begin(), animated.end(), go) == animated.end()) animated.emplace_back(go);
    }
    // A clip event of a later animator may have set a trigger or bool on one that already
    // advanced (a blow that lands knocks the other fighter down): it takes the transition now,
    // without playing time, so the frame shows what its parameters say.
    for (const auto& [ref, revision] : advanced)
        if (ref && ref->isActiveAndEnabled() && ref->switchRevision() != revision) ref->Advance(0.0f);
    for (const Ref<GameObject>& objectRef : animated) {
        // By index: a handler may add components to the object.
        for (std::size_t i = 0; objectRef && i < objectRef->components().size(); ++i) {
            Component* c = objectRef->components()[i].get();
            if (c->started_ && !c->destroyPending_ && c->isActiveAndEnabled()) c->OnAnimatorMove();
        }
    }
}

}  // namespace engine
