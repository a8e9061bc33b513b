// Builds the full pictures of an animated GIF from its frames as the format defines them: each
// frame drawn over the canvas inside its own rectangle, transparent pixels leaving what is below,
// then the previous frame's disposal (keep, clear to transparent, restore what was there) applied
// before the next one is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture2D.h"

namespace services::detail {

enum class GifDisposal { Unspecified = 0, Keep = 1, Background = 2, Previous = 3 };

struct GifPalette {
    std::vector<engine::Color32> colors;
};

struct GifFrameRecord {
    int left = 0, top = 0, width = 0, height = 0;
    // Colour indices, rows top to bottom (de-interlaced).
    const std::uint8_t* indices = nullptr;
    const GifPalette* palette = nullptr;
    int transparentIndex = -1;
    GifDisposal disposal = GifDisposal::Unspecified;
};

class GifCompositor {
public:
    GifCompositor(int width, int height);
    // Draws the frame and returns the full picture as it is then shown.
    const std::vector<engine::Color32>& Draw(const GifFrameRecord& frame);

private:
    void disposePrevious();

    int width_, height_;
    std::vector<engine::Color32> canvas_;
    std::vector<engine::Color32> saved_;
    GifDisposal lastDisposal_ = GifDisposal::Unspecified;
    int lastLeft_ = 0, lastTop_ = 0, lastRight_ = 0, lastBottom_ = 0;
};

}  // namespace services::detail
