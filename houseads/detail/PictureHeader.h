// What a picture's first bytes say before any decoding: its format and size (PNG's IHDR, JPEG's
// start-of-frame segment, GIF's logical screen), and whether the bytes end with the format's end
// marker (PNG's IEND chunk, JPEG's EOI, GIF's trailer), so a cut download is told from a whole one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace houseads::detail {

enum class PictureFormat { Png, Jpeg, Gif };

struct PictureHeader {
    PictureFormat format;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Nothing when the bytes start as no PNG, JPEG or GIF, or the size cannot be read from them.
std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes);

// The bytes end where a whole file of that format ends.
bool EndsWhole(std::span<const std::uint8_t> bytes, PictureFormat format);

}  // namespace houseads::detail
