/*
 * Holds the one shared rasteriser in a function-local static, built on first use, so Use may run
 * even during static initialisation.
 */
#include "engine/ui/TextRasterizer.h"

namespace engine {

namespace {
std::shared_ptr<TextRasterizer>& handedIn() {
    static std::shared_ptr<TextRasterizer> rasterizer;
    return rasterizer;
}
}  // namespace

void TextRasterizer::Use(std::shared_ptr<TextRasterizer> rasterizer) { handedIn() = std::move(rasterizer); }

TextRasterizer* TextRasterizer::current() { return handedIn().get(); }

}  // namespace engine
