// Thin wrapper over OpenSSL's PBKDF2; the pass phrase is used as its UTF-8 bytes.
#include "adsdk/detail/Pbkdf2.h"

#include <openssl/evp.h>

namespace ZelAdSdk::detail {

std::optional<std::array<std::uint8_t, 32>> derivePbkdf2Key(std::string_view passPhrase,
                                                            std::span<const std::uint8_t> salt) {
    std::array<std::uint8_t, 32> key{};
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                          static_cast<int>(salt.size()), kPbkdf2Iterations,
                                          static_cast<int>(key.size()), key.data());
    if (ok != 1) return std::nullopt;
    return key;
}

}  // namespace ZelAdSdk::detail
