// The fader's cover is the colour alpha of the Image on its object; the fade is a routine on
// real time.
#include "kit/UIFader.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace kit {

namespace {
constexpr const char* kFadeRoutine = "Fade";
}

void UIFader::Awake() {
    // Drawn after the screens that share its parent.
    transform().SetAsLastSibling();
    apply(alpha_);
}

bool UIFader::isFading() const { return IsRunningCoroutine(kFadeRoutine); }

void UIFader::Fade(UIFadeType type, float duration, float delay) {
    StopCoroutine(kFadeRoutine);
    transform().SetAsLastSibling();
    if (type == UIFadeType::FadeIn) apply(1.0f);
    StartCoroutine(fadeRoutine(type, duration, delay), kFadeRoutine);
}

engine::Routine UIFader::fadeRoutine(UIFadeType type, float duration, float delay) {
    if (delay > 0.0f) co_await engine::WaitForSecondsRealtime{delay};
    float from = alpha_;
    float to = type == UIFadeType::FadeIn ? 0.0f : 1.0f;
    float elapsed = 0.0f;
    while (duration > 0.0f && elapsed < duration) {
        apply(from + (to - from) * (elapsed / duration));
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime;
    }
    apply(to);
}

void UIFader::apply(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    if (auto* image = GetComponent<engine::Image>()) {
        image->color.a = alpha_;
        // A clear fader is hidden, so it neither draws nor catches pointers.
        image->SetEnabled(alpha_ > 0.0f);
    }
}

}  // namespace kit
