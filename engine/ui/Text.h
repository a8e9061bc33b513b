// A label. Setting `text` (or size, style, alignment) is all the game does; the glyphs are
// rasterised into a texture only when the UI is drawn and the label changed since, so headless
// runs keep every text without rendering any.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
// clang-format on
enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Cloneable<Text, Graphic> {
public:
    std::string text;
    int fontSize = 14;  // reference units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Shrinks the glyphs, down to minFontSize, until the text fits its box; a text too long for
    // even that size is drawn at it.
    bool bestFit = false;
    int minFontSize = 10;  // reference units

    void AppendDrawCommands(const detail::UIFrame& frame, const Rect& screenRect, float alpha,
                            std::vector<UIDrawCommand>& out) override;

    // The texture of the last draw (null before the first, or for empty text).
    const std::shared_ptr<Texture2D>& rasterized() const { return raster_; }

private:
    struct RasterKey {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        FontStyle style = FontStyle::Normal;
        int lineAlign = 0;
        int fitHeight = 0;  // the box's height when shrunk to fit, else 0
        int minPixelSize = 0;
        bool operator==(const RasterKey&) const = default;
    };
    RasterKey rasterKey_;
    bool rasterValid_ = false;
    std::shared_ptr<Texture2D> raster_;
};

}  // namespace engine
