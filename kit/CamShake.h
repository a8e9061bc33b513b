// Shakes the camera it sits on (the main camera): a short jitter whose size follows the
// intensity and dies away over the shake's time. The offset is put on after every other
// component has placed the camera (LateUpdate) and taken off again after the frame is drawn, so
// a follow camera never sees it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace kit {

class CamShake : public engine::Cloneable<CamShake, engine::MonoBehaviour> {
public:
    float shakeDuration = 0.3f;  // seconds of game time

    // A stronger shake replaces a weaker one that is still running.
    void Shake(float intensity);
    bool isShaking() const { return remaining_ > 0.0f; }
    engine::Vector3 currentOffset() const { return applied_; }

    void LateUpdate() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    void removeOffset();
    float intensity_ = 0.0f;
    float remaining_ = 0.0f;
    engine::Vector3 applied_;
};

}  // namespace kit
