// The arena around the ring: tiered stands with an animated crowd (a 2 x 4 frame sheet), a lit
// backdrop with light rigs, two rope sets that alternate between loads, corner spotlights the
// player switches by walking into a corner, see-through corner posts near the camera, and the
// frame-rate monitor. The ring itself (mat, apron, posts, walls) is the fight scene's.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"

namespace content {

struct RingSize {
    float halfWidth;  // fight line, world x
    float halfDepth;  // world z
};

void BuildArenaDressing(const RingSize& ring);

// The crowd's frame sheet: 2 columns x 4 rows of 256 x 128 frames; the same people, their
// heads and arms at a different height in each frame.
std::shared_ptr<engine::Texture2D> CrowdSheet();

}  // namespace content
