// Picture decoding and PNG encoding through SDL2_image, kept apart so nothing else in the
// engine sees SDL. Pixels are RGBA, rows top to bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine::detail {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

struct ImageCodec {
    // Largest side accepted: bigger pictures cannot become textures on the devices we target.
    static constexpr int kMaxSide = 16384;

    // PNG, JPEG or GIF (first frame); nothing when the bytes are no such picture.
    static std::optional<DecodedImage> Decode(const std::uint8_t* data, std::size_t size);
    // Empty when the picture is empty or encoding fails.
    static std::vector<std::uint8_t> EncodePng(const std::vector<Color32>& pixels, int width, int height);
    // Quality 1..100; alpha is dropped.
    static std::vector<std::uint8_t> EncodeJpg(const std::vector<Color32>& pixels, int width, int height, int quality);
};

}  // namespace engine::detail
