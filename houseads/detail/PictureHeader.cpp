#include "houseads/detail/PictureHeader.h"

#include <algorithm>
#include <array>

namespace houseads::detail {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Length 0, "IEND", and the chunk's fixed CRC.
constexpr std::array<std::uint8_t, 12> kPngEnd{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}
std::uint16_t bigEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }
std::uint16_t littleEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[1] << 8 | p[0]); }

std::optional<PictureHeader> png(std::span<const std::uint8_t> b) {
    // Signature, then the IHDR chunk first: length 13, "IHDR", width, height.
    if (b.size() < 24 || bigEndian32(b.data() + 8) != 13 || !std::equal(b.begin() + 12, b.begin() + 16, "IHDR"))
        return std::nullopt;
    return PictureHeader{PictureFormat::Png, bigEndian32(b.data() + 16), bigEndian32(b.data() + 20)};
}

// Start-of-frame markers carry the size; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// conditioning) share the range but are no frames.
bool isStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> jpeg(std::span<const std::uint8_t> b) {
    std::size_t at = 2;  // after SOI
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // Markers without a length: TEM and the restart markers; none belongs before a frame, but
        // they are skipped rather than refused.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // Start of scan or end of image before any frame: no size to read.
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;
        const std::size_t length = bigEndian16(b.data() + at + 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 9 > b.size()) return std::nullopt;
            return PictureHeader{PictureFormat::Jpeg, bigEndian16(b.data() + at + 7), bigEndian16(b.data() + at + 5)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureHeader> gif(std::span<const std::uint8_t> b) {
    if (b.size() < 10) return std::nullopt;
    return PictureHeader{PictureFormat::Gif, littleEndian16(b.data() + 6), littleEndian16(b.data() + 8)};
}

bool startsWith(std::span<const std::uint8_t> b, std::span<const std::uint8_t> prefix) {
    return b.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), b.begin());
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 3> kJpegStart{0xFF, 0xD8, 0xFF};
    static constexpr std::array<std::uint8_t, 6> kGif87{'G', 'I', 'F', '8', '7', 'a'};
    static constexpr std::array<std::uint8_t, 6> kGif89{'G', 'I', 'F', '8', '9', 'a'};
    if (startsWith(bytes, kPngSignature)) return png(bytes);
    if (startsWith(bytes, kJpegStart)) return jpeg(bytes);
    if (startsWith(bytes, kGif87) || startsWith(bytes, kGif89)) return gif(bytes);
    return std::nullopt;
}

bool EndsWhole(std::span<const std::uint8_t> bytes, PictureFormat format) {
    switch (format) {
        case PictureFormat::Png:
            return bytes.size() >= kPngSignature.size() + kPngEnd.size() &&
                   std::equal(kPngEnd.begin(), kPngEnd.end(), bytes.end() - kPngEnd.size());
        case PictureFormat::Jpeg:
            return bytes.size() >= 4 && bytes[bytes.size() - 2] == 0xFF && bytes[bytes.size() - 1] == 0xD9;
        case PictureFormat::Gif:
            return bytes.size() >= 14 && bytes.back() == 0x3B;
    }
    return false;
}

}  // namespace houseads::detail
