#include "services/detail/GifCompositor.h"

#include <algorithm>

namespace services::detail {

GifCompositor::GifCompositor(int width, int height)
    : width_(width), height_(height), canvas_(static_cast<std::size_t>(width) * height, engine::Color32{0, 0, 0, 0}) {}

void GifCompositor::disposePrevious() {
    if (lastDisposal_ == GifDisposal::Background) {
        // Browsers clear to transparent rather than to the background colour; so do we.
        for (int y = lastTop_; y < lastBottom_; ++y)
            std::fill_n(canvas_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + lastLeft_, lastRight_ - lastLeft_,
                        engine::Color32{0, 0, 0, 0});
    } else if (lastDisposal_ == GifDisposal::Previous && !saved_.empty()) {
        canvas_ = saved_;
    }
}

const std::vector<engine::Color32>& GifCompositor::Draw(const GifFrameRecord& frame) {
    disposePrevious();
    if (frame.disposal == GifDisposal::Previous) saved_ = canvas_;

    // A frame may reach past the canvas; only the part inside it is drawn.
    const int left = std::clamp(frame.left, 0, width_);
    const int top = std::clamp(frame.top, 0, height_);
    const int right = std::clamp(frame.left + frame.width, 0, width_);
    const int bottom = std::clamp(frame.top + frame.height, 0, height_);
    const auto paletteSize = frame.palette ? static_cast<int>(frame.palette->colors.size()) : 0;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* row = frame.indices + static_cast<std::ptrdiff_t>(y - frame.top) * frame.width;
        engine::Color32* out = canvas_.data() + static_cast<std::ptrdiff_t>(y) * width_;
        for (int x = left; x < right; ++x) {
            const int index = row[x - frame.left];
            // Indices past the palette are treated as transparent instead of reading outside it.
            if (index == frame.transparentIndex || index >= paletteSize) continue;
            out[x] = frame.palette->colors[static_cast<std::size_t>(index)];
        }
    }
    lastDisposal_ = frame.disposal;
    lastLeft_ = left;
    lastTop_ = top;
    lastRight_ = right;
    lastBottom_ = bottom;
    return canvas_;
}

}  // namespace services::detail
