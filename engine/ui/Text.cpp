/*
 * Turns a label into one textured draw command. Each draw builds a key from the rasteriser's
 * inputs, rasterises again if the key differs from the last one, then places the cached texture in
 * the rectangle by alignment.
 */
#include "engine/ui/Text.h"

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
}  // namespace

void Text::AppendDrawCommands(const detail::UIFrame& frame, const Rect& screenRect, float alpha,
                              std::vector<UIDrawCommand>& out) {
    // The anchors are declared row by row in threes: MiddleRight is 5, giving column 2 and row 1.
    int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
    // Size 14 at scale 1.5 is rasterised at 21 pixels, so a scaled label gets new glyphs rather
    // than stretched ones.
    RasterKey key{text, static_cast<int>(std::lround(static_cast<float>(fontSize) * std::fabs(frame.scale.y))),
                  horizontalOverflow == HorizontalWrapMode::Wrap ? static_cast<int>(std::lround(screenRect.width)) : 0,
                  fontStyle, column};
    if (!rasterValid_ || !(key == rasterKey_)) {
        // The key is moved from on the next line, so it must be read here first. A null result is
        // cached as well.
        raster_ = rasterize(key.text, key.pixelSize, key.style == FontStyle::Bold, key.wrapWidth, column);
        rasterKey_ = std::move(key);
        rasterValid_ = true;
    }
    if (!raster_) return;
    float w = static_cast<float>(raster_->width());
    float h = static_cast<float>(raster_->height());
    // The column decides how much spare width goes to the left: of 100 spare pixels, 0, 50 or 100.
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
