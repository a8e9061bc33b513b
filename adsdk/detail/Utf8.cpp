// Follows the table of well-formed byte sequences in the Unicode standard (chapter 3, table 3-7).
#include "adsdk/detail/Utf8.h"

#include <cstdint>

namespace ZelAdSdk::detail {

// Walks the text one sequence at a time: the lead byte sets the length and the allowed range of
// the second byte, later bytes must lie in 0x80 to 0xbf, and the first failed test ends the walk
// with false. The narrowed second byte catches what the lead alone cannot: e0 80 80 fails because
// 0x80 is below 0xa0. The length is compared with the bytes left before any are read, so a cut-off
// sequence never reads past the end. Empty text is valid.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint8_t secondMin = 0x80;
        std::uint8_t secondMax = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0) secondMin = 0xa0;  // overlong
            if (lead == 0xed) secondMax = 0x9f;  // surrogates
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) secondMin = 0x90;  // overlong
            if (lead == 0xf4) secondMax = 0x8f;  // above U+10FFFF
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<std::uint8_t>(text[i + k]);
            const std::uint8_t min = k == 1 ? secondMin : 0x80;
            const std::uint8_t max = k == 1 ? secondMax : 0xbf;
            if (byte < min || byte > max) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace ZelAdSdk::detail
