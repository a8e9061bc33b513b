/*
 * A repeating timer set up in Start calls NextFrame, which shows the current step before advancing
 * it.
 */
#include "game/Animate_Crowd.h"

#include "engine/core/Random.h"

namespace game {

engine::Vector2 Animate_Crowd::FrameOffset(int frame) {
    // The second modulo handles negative frames: -1 becomes 7, giving offset (0.5, 0.75).
    int f = ((frame % 8) + 8) % 8;
    return {(f % 2) * 0.5f, (f / 2) * 0.25f};
}

void Animate_Crowd::Start() {
    if (!Rend) Rend = GetComponent<engine::MeshRenderer>();
    StartDelay = engine::Random::Range(0.1f, 0.75f);
    InvokeRepeating("NextFrame", StartDelay, TimeDiff, [this] { NextFrame(); });
}

void Animate_Crowd::NextFrame() {
    if (!Rend || !Rend->material) return;
    Rend->material->mainTextureOffset = FrameOffset(step);
    step = (step + 1) % 8;
}

}  // namespace game
