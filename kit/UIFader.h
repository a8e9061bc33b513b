// A full-screen black panel that fades the view in (black to clear) or out (clear to black) over
// a duration after a delay. It runs on real time, so a fade also completes while the game is
// paused (time scale 0). While it is fully clear it is hidden and lets pointers through.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace kit {

enum class UIFadeType { FadeIn, FadeOut };

class UIFader : public engine::Cloneable<UIFader, engine::MonoBehaviour> {
public:
    // Starts a fade, replacing one that is running. A fade in covers the screen at once and
    // clears it after `delay`; a fade out starts from the current cover after `delay`.
    void Fade(UIFadeType type, float duration, float delay);

    // How much of the view is covered now: 0 clear .. 1 black.
    float alpha() const { return alpha_; }
    bool isFading() const;

    void Awake() override;

private:
    engine::Routine fadeRoutine(UIFadeType type, float duration, float delay);
    void apply(float alpha);
    float alpha_ = 0.0f;
};

}  // namespace kit
