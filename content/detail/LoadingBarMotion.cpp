/*
 * Advances the image's fill each frame from the animator's speed and the unscaled frame time,
 * keeping no state besides the fill itself.
 */
#include "content/detail/LoadingBarMotion.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace content {

void LoadingBarMotion::Update() {
    auto* animator = GetComponent<engine::Animator>();
    auto* image = GetComponent<engine::Image>();
    if (!animator || !image) return;
    const float speed = animator->GetFloat("Barspeed");
    // Fill per second: 0.036 at speed 0.2 (0.9 over 25 s).
    float fill = image->fillAmount() + speed * 0.18f * engine::Time::unscaledDeltaTime;
    // Below speed 1 the bar waits at 0.9. Speed 10 adds 1.8 per second, so the last tenth takes
    // about 0.06 s.
    if (speed < 1.0f) fill = std::min(fill, 0.9f);
    image->SetFillAmount(fill);
}

}  // namespace content
