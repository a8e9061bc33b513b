// Strict base64 codec: the decoder names the first offending character instead of guessing.
#include "adsdk/detail/Base64.h"

#include <array>

namespace ZelAdSdk::detail {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotBase64 = -1;

// Inverts the alphabet at compile time, so decoding a symbol is one lookup: 'A' gives 0, 'a' gives
// 26 and '/' gives 63.
constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // The fill is needed because 0 is a real value, that of 'A'; zeroed entries would pass for it.
    table.fill(kNotBase64);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto kDecodeTable = makeDecodeTable();

bool isSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

Base64Decoded failure(std::string message) { return {{}, std::move(message)}; }

}  // namespace

std::string encodeBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups of four: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes become one 24-bit number, cut into four 6-bit indices from the top: "Man" is
        // 0x4D616E, giving 19, 22, 5, 46 and so "TWFu".
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(group >> shift) & 0x3f];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bytes count as zero bits: "M" alone gives "TQ==", and "Ma" gives "TWE=".
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
        out += kAlphabet[(group >> 18) & 0x3f];
        out += kAlphabet[(group >> 12) & 0x3f];
        out += rest == 2 ? kAlphabet[(group >> 6) & 0x3f] : '=';
        out += '=';
    }
    return out;
}

Base64Decoded decodeBase64(std::string_view text) {
    Base64Decoded result;
    result.bytes.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t symbols = 0;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isSkippedSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        // The cast keeps characters above 127 from becoming negative indices where char is signed.
        const std::int8_t value = kDecodeTable[static_cast<unsigned char>(c)];
        if (value == kNotBase64) {
            return failure("character code " + std::to_string(static_cast<unsigned char>(c)) + " at offset " +
                           std::to_string(i) + " is not base64");
        }
        // Skipped spaces may still follow the padding, but a symbol may not.
        if (padding > 0) return failure("data after '=' padding at offset " + std::to_string(i));
        ++symbols;
        // Old bits are never cleared: they shift out at the top, and the cast to one byte drops
        // those above the byte being stored. Over four symbols bitCount leaves 6, 4, 2, 0,
        // yielding three bytes.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            result.bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    // A lone symbol in the last group carries only 6 bits, less than one byte.
    if (symbols % 4 == 1) return failure("truncated: " + std::to_string(symbols) + " symbols cannot end a base64 text");
    // Padding may be absent, but when present it must complete the group: "TQ" and "TQ==" pass
    // while "TQ=" fails. The separate limit of two refuses "TWFu====", whose total of 8 would
    // otherwise fit.
    if (padding > 0 && (padding > 2 || (symbols + padding) % 4 != 0)) {
        return failure("wrong '=' padding: " + std::to_string(padding) + " after " + std::to_string(symbols) +
                       " symbols");
    }
    return result;
}

}  // namespace ZelAdSdk::detail
