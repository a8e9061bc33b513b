// Turns a string into pixels with SDL_ttf and the DejaVu Sans faces. Works without a display.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine::sdl {

enum class TextLineAlign { Left, Center, Right };

// White glyphs with their coverage in alpha, `pixelSize` pixels high; lines break at newlines and,
// when `wrapWidth` > 0, at that many pixels. Null for empty text or when no font can be opened.
std::shared_ptr<Texture2D> RasterizeText(const std::string& utf8, int pixelSize, bool bold, int wrapWidth,
                                         TextLineAlign align);

}  // namespace engine::sdl
