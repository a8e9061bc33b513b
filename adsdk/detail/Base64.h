// Standard base64 (RFC 4648 alphabet, '=' padding) for the enciphered documents.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZelAdSdk::detail {

struct Base64Decoded {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty when the text decoded
};

std::string encodeBase64(std::span<const std::uint8_t> bytes);

// Line breaks and spaces are skipped anywhere (documents may be wrapped by an editor or end in a
// newline); '=' padding is optional; any other character outside the alphabet is an error.
Base64Decoded decodeBase64(std::string_view text);

}  // namespace ZelAdSdk::detail
