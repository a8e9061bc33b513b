// The jitter is a fixed pattern of two sines (no draw from the game's random generator, so a
// seeded fight repeats whether or not the camera shook).
#include "kit/CamShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace kit {

void CamShake::Shake(float intensity) {
    if (intensity <= 0.0f) return;
    if (remaining_ > 0.0f && intensity < intensity_ * (remaining_ / shakeDuration)) return;
    intensity_ = intensity;
    remaining_ = shakeDuration;
}

void CamShake::LateUpdate() {
    removeOffset();
    if (remaining_ <= 0.0f || shakeDuration <= 0.0f) return;
    remaining_ = std::max(0.0f, remaining_ - engine::Time::deltaTime);
    float size = intensity_ * (remaining_ / shakeDuration);
    float t = engine::Time::time;
    applied_ = {std::sin(t * 97.0f) * size, std::sin(t * 131.0f + 1.3f) * size, 0.0f};
    transform().SetPosition(transform().position() + applied_);
}

void CamShake::OnGUI() { removeOffset(); }

void CamShake::OnDisable() {
    removeOffset();
    remaining_ = 0.0f;
}

void CamShake::removeOffset() {
    if (applied_ == engine::Vector3::zero()) return;
    transform().SetPosition(transform().position() - applied_);
    applied_ = engine::Vector3::zero();
}

}  // namespace kit
