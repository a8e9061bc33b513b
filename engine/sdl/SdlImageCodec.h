// Picture decoding (PNG, JPEG, GIF) and PNG / JPEG encoding through SDL2_image. Works without a
// display.
#pragma once

#include "engine/render/ImageCodec.h"

namespace engine::sdl {

class SdlImageCodec : public ImageCodec {
public:
    std::optional<DecodedImage> Decode(const std::uint8_t* data, std::size_t size) override;
    std::vector<std::uint8_t> EncodePng(const std::vector<Color32>& pixels, int width, int height) override;
    std::vector<std::uint8_t> EncodeJpg(const std::vector<Color32>& pixels, int width, int height,
                                        int quality) override;
};

}  // namespace engine::sdl
