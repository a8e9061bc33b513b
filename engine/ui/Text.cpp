/*
 * Turns a label into at most one textured rectangle per draw. The draw builds a key from the text,
 * sizes, style and alignment, rasterises again only when that key differs from the last one, then
 * places the texture in its box. Colour and position stay out of the key, so fading or moving a
 * label reuses its texture.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

namespace {
std::shared_ptr<Texture2D> rasterize(const std::string& text, int pixelSize, bool bold, int wrapWidth, int column) {
    TextRasterizer* rasterizer = TextRasterizer::current();
    if (!rasterizer) {
        static bool told = false;
        if (!told) Debug::LogWarning("text: no text rasteriser was handed in; labels are not drawn");
        told = true;
        return nullptr;
    }
    return rasterizer->Rasterize(text, pixelSize, bold, wrapWidth, static_cast<TextLineAlign>(column));
}

bool fits(const Texture2D& raster, int width, int height) {
    return raster.height() <= height && raster.width() <= width;
}

// The largest size from minPixel to maxPixel whose raster fits the box, found by halving;
// minPixel when none does.
std::shared_ptr<Texture2D> rasterizeToFit(const std::string& text, int minPixel, int maxPixel, bool bold, int wrapWidth,
                                          int column, int boxWidth, int boxHeight) {
    std::shared_ptr<Texture2D> best = rasterize(text, maxPixel, bold, wrapWidth, column);
    if (!best || fits(*best, boxWidth, boxHeight) || minPixel >= maxPixel) return best;
    best = nullptr;
    // maxPixel was just tried and did not fit, so it is left out. For 10 to 20 the range is
    // 10..19: 14 is tried first, then 17 if it fitted or 11 if not. Halving relies on smaller
    // sizes fitting wherever a larger one does.
    int lo = minPixel, hi = maxPixel - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        std::shared_ptr<Texture2D> r = rasterize(text, mid, bold, wrapWidth, column);
        if (!r) return r;
        if (fits(*r, boxWidth, boxHeight)) {
            best = std::move(r);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best ? best : rasterize(text, minPixel, bold, wrapWidth, column);
}
}  // namespace

void Text::AppendDrawCommands(const detail::UIFrame& frame, const Rect& screenRect, float alpha,
                              std::vector<UIDrawCommand>& out) {
    // The enum runs row by row with three columns each: LowerCenter is 7, which gives column 1 and
    // row 2.
    int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
    const auto toPixels = [&frame](int size) {
        return static_cast<int>(std::lround(static_cast<float>(size) * std::fabs(frame.scale.y)));
    };
    // A minFontSize above fontSize counts as fontSize, which leaves rasterizeToFit no range to
    // search.
    RasterKey key{text,
                  toPixels(fontSize),
                  horizontalOverflow == HorizontalWrapMode::Wrap ? static_cast<int>(std::lround(screenRect.width)) : 0,
                  fontStyle,
                  column,
                  bestFit ? static_cast<int>(std::floor(screenRect.height)) : 0,
                  bestFit ? std::max(1, toPixels(std::min(minFontSize, fontSize))) : 0};
    if (!rasterValid_ || !(key == rasterKey_)) {
        const bool bold = key.style == FontStyle::Bold;
        raster_ = bestFit ? rasterizeToFit(key.text, key.minPixelSize, key.pixelSize, bold, key.wrapWidth, column,
                                           static_cast<int>(std::lround(screenRect.width)), key.fitHeight)
                          : rasterize(key.text, key.pixelSize, bold, key.wrapWidth, column);
        // Moved only now, because the calls above read key.text.
        rasterKey_ = std::move(key);
        rasterValid_ = true;
    }
    if (!raster_) return;
    float w = static_cast<float>(raster_->width());
    float h = static_cast<float>(raster_->height());
    // column / 2 is the share of the spare width put on the left: 0, a half or all. A centred
    // 80-pixel raster in a 200-pixel box starts 60 in; a 240-pixel one starts at -20 and sticks
    // out evenly on both sides.
    float x = screenRect.x + (screenRect.width - w) * static_cast<float>(column) / 2.0f;
    float y = screenRect.y + (screenRect.height - h) * static_cast<float>(row) / 2.0f;
    UIDrawCommand cmd;
    // Whole pixels keep the glyphs sharp.
    cmd.screenRect = {std::round(x), std::round(y), w, h};
    cmd.color = drawColor(alpha);
    cmd.texture = raster_;
    out.push_back(std::move(cmd));
}

}  // namespace engine
