// The look of a see-through piece of the arena: while its animator is in the state "SeeThrough"
// every mesh of the object (and below it) fades to a faint ghost; in any other state it comes
// back to solid. The see-through trigger only flips the animator's "on"; the fade follows the
// state, so the controller decides when a piece is see-through.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace content {

class SeeThroughFade : public engine::MonoBehaviour {
public:
    static constexpr const char* kSeeThroughState = "SeeThrough";
    static constexpr float kGhostAlpha = 0.22f;   // what is left of a faded piece
    static constexpr float kFadeSeconds = 0.25f;  // from solid to ghost or back

    engine::Ref<engine::Animator> ani;

    float alpha() const { return alpha_; }

    void Start() override { apply(); }

    void Update() override {
        const float target = ani && ani->IsInState(kSeeThroughState) ? kGhostAlpha : 1.0f;
        if (alpha_ == target) return;
        const float step = (1.0f - kGhostAlpha) * engine::Time::deltaTime / kFadeSeconds;
        alpha_ = alpha_ < target ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step);
        apply();
    }

private:
    void apply() {
        for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (!r->material) continue;
            r->material->color.a = alpha_;
            r->material->transparent = alpha_ < 1.0f;
            // A ghost throws no shadow onto the mat.
            r->castShadows = alpha_ >= 1.0f;
        }
    }

    float alpha_ = 1.0f;
};

}  // namespace content
