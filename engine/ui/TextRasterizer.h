// Turns a label's text into pixels. The UI layer names no font library: the platform back end
// hands its rasteriser in at start (TextRasterizer::Use); until one is, labels keep their text and
// draw nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

enum class TextLineAlign { Left, Center, Right };

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // White glyphs with their coverage in alpha, `pixelSize` pixels high; lines break at newlines
    // and, when `wrapWidth` > 0, at that many pixels. Null for empty text or when no font opens.
    virtual std::shared_ptr<Texture2D> Rasterize(const std::string& utf8, int pixelSize, bool bold, int wrapWidth,
                                                 TextLineAlign align) = 0;

    // The rasteriser every label uses from now on (null: none).
    static void Use(std::shared_ptr<TextRasterizer> rasterizer);
    static TextRasterizer* current();
};

}  // namespace engine
