// Animates a crowd drawn from a 2 x 4 sheet of frames by moving its material's texture offset to
// the next frame every TimeDiff seconds, after a random start delay so crowds do not move in step.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class Animate_Crowd : public engine::MonoBehaviour {
public:
    engine::Ref<engine::MeshRenderer> Rend;
    float TimeDiff = 0.1f;
    float StartDelay = 0.1f;
    int step = 0;

    void Start() override;
    void NextFrame();

    // The texture offset of frame `step` of the sheet (0..7).
    static engine::Vector2 FrameOffset(int step);
};

}  // namespace game
