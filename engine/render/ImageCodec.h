// Turns picture bytes into pixels and pixels into PNG or JPEG bytes. The render layer names no
// image library: the platform back end hands its codec in at start (ImageCodec::Use); until one
// is, nothing decodes or encodes (Texture2D says so once in the log). Pixels are RGBA, rows top to
// bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

class ImageCodec {
public:
    // Largest side accepted: bigger pictures cannot become textures on the devices we target.
    static constexpr int kMaxSide = 16384;

    virtual ~ImageCodec() = default;
    // PNG, JPEG or GIF (first frame); nothing when the bytes are no such picture.
    virtual std::optional<DecodedImage> Decode(const std::uint8_t* data, std::size_t size) = 0;
    // Empty when encoding fails. `pixels` holds width * height entries, both sides above 0.
    virtual std::vector<std::uint8_t> EncodePng(const std::vector<Color32>& pixels, int width, int height) = 0;
    // As EncodePng; quality 1..100, alpha dropped.
    virtual std::vector<std::uint8_t> EncodeJpg(const std::vector<Color32>& pixels, int width, int height,
                                                int quality) = 0;

    // The codec every texture uses from now on (null: none).
    static void Use(std::shared_ptr<ImageCodec> codec);
    static ImageCodec* current();
};

}  // namespace engine
