/*
 * Turns text into a single printable line in one pass over its bytes. Each step measures one
 * character with utf8Length, stops if it would cross the byte limit, then copies it or writes an
 * escape. Bytes that form no valid sequence are taken one at a time, so the pass advances on any
 * input.
 */
#include "engine/core/platform/LogText.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Length of the valid UTF-8 sequence at the start of `s` (0 when it is not one): no overlong
// forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8Length(std::string_view s, std::uint32_t& code) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(0);
    std::size_t n = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (n == 0 || b0 > 0xF4 || s.size() < n) return 0;
    code = b0 & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length; a smaller code is overlong. C0 80 decodes to 0, below 0x80, and is
    // refused.
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

void appendHex(std::string& out, const char* prefix, std::uint32_t value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string LogText(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // A character that would cross the limit is left out whole.
        std::uint32_t code = 0;
        std::size_t n = c >= 0x80 ? utf8Length(text.substr(i), code) : 0;
        // The limit counts input bytes, not the longer escapes: at i = 255 with a limit of 256, a
        // two-byte character ends the loop.
        if (i + std::max<std::size_t>(n, 1) > maxBytes) break;
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\') out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        switch (c) {
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default:
                break;
        }
        // Remaining control characters, DEL and invalid bytes all arrive here with n = 0.
        if (n == 0) {
            appendHex(out, "\\x", c, 2);
            ++i;
        } else if ((code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
            appendHex(out, "\\u", code, 4);
            i += n;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

}  // namespace engine
