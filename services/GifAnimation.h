// A decoded animated picture as the GIF view plays it: fully composited frames, each with the
// seconds it stays on screen, the picture size and the product the animation advertises.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace services {

struct GifFrame {
    std::shared_ptr<engine::Texture2D> m_texture2d;
    // Seconds this frame is shown.
    float m_delaySec = 0.1f;
};

struct GifAnimation {
    // Package name of the advertised game; the view's click opens its store page.
    std::string Name;
    std::vector<GifFrame> MyGif;
    // Number of frames to play (not a repeat count).
    std::int32_t LoopCount = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    virtual ~GifAnimation() = default;
};

}  // namespace services
