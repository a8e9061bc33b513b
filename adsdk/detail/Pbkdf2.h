// Key derivation of the document cipher: PBKDF2 with HMAC-SHA1 (RFC 2898) through OpenSSL.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ZelAdSdk::detail {

inline constexpr int kPbkdf2Iterations = 1000;

// The first 32 derived bytes; nothing when OpenSSL fails (out of memory).
std::optional<std::array<std::uint8_t, 32>> derivePbkdf2Key(std::string_view passPhrase,
                                                            std::span<const std::uint8_t> salt);

}  // namespace ZelAdSdk::detail
