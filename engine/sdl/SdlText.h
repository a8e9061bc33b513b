// Turns a string into pixels with SDL_ttf and the DejaVu Sans faces. Works without a display.
#pragma once

#include "engine/ui/TextRasterizer.h"

namespace engine::sdl {

class SdlTextRasterizer : public TextRasterizer {
public:
    std::shared_ptr<Texture2D> Rasterize(const std::string& utf8, int pixelSize, bool bold, int wrapWidth,
                                         TextLineAlign align) override;
};

}  // namespace engine::sdl
