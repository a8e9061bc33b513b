// Envelope handling of the document cipher: every length is checked before a byte is read, so
// damaged or foreign texts end as an error message rather than a crash.
#include "adsdk/StringCipher.h"

#include <openssl/rand.h>

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "adsdk/detail/Base64.h"
#include "adsdk/detail/DerivedKeyCache.h"
#include "adsdk/detail/Rijndael256.h"
#include "adsdk/detail/Utf8.h"

namespace ZelAdSdk {
namespace {

using detail::Rijndael256;

// An envelope holds the salt in bytes 0 to 31, the vector in bytes 32 to 63 and the cipher blocks
// from byte 64 on.
constexpr std::size_t kSaltSize = 32;
constexpr std::size_t kIvSize = 32;
constexpr std::size_t kBlockSize = Rijndael256::kBlockSize;
constexpr std::size_t kHeaderSize = kSaltSize + kIvSize;

CipherResult failure(std::string message) { return {{}, std::move(message)}; }

// Length of the text in front of valid PKCS#7 padding (1 to 32 bytes, each holding the count).
std::optional<std::size_t> unpaddedLength(std::span<const std::uint8_t> data) {
    // The empty test must come first, because back() on an empty span is undefined.
    if (data.empty() || data.size() % kBlockSize != 0) return std::nullopt;
    const std::size_t padding = data.back();
    // With at least one whole block present, this bound also keeps the subtraction below from
    // wrapping.
    if (padding == 0 || padding > kBlockSize) return std::nullopt;
    for (std::size_t i = data.size() - padding; i < data.size(); ++i) {
        if (data[i] != padding) return std::nullopt;
    }
    // For example, 64 bytes ending in 27 bytes of value 27 give 37. Zero is a valid result and
    // means an empty text, which is why failure is a separate nullopt.
    return data.size() - padding;
}

}  // namespace

// Reverses EncryptWith step by step and reports the failures it detects through the result's error
// text, leaving the text empty.
CipherResult StringCipher::Decrypt(const std::string& cipherText, const std::string& passPhrase) {
    const detail::Base64Decoded decoded = detail::decodeBase64(cipherText);
    if (!decoded.error.empty()) return failure("cipher text is not base64: " + decoded.error);
    const std::span<const std::uint8_t> bytes = decoded.bytes;
    // The minimum is 64 + 32 = 96 bytes, since even an empty text is stored as one block of
    // padding.
    if (bytes.size() < kHeaderSize + kBlockSize) {
        return failure("cipher text too short: " + std::to_string(bytes.size()) + " bytes, at least " +
                       std::to_string(kHeaderSize + kBlockSize) + " needed (salt, vector and one block)");
    }
    const std::size_t cipherLength = bytes.size() - kHeaderSize;
    // An envelope of 100 bytes, for example, leaves 36 cipher bytes and is refused here.
    if (cipherLength % kBlockSize != 0) {
        return failure("cipher data of " + std::to_string(cipherLength) + " bytes is not a whole number of " +
                       std::to_string(kBlockSize) + "-byte blocks");
    }

    // The key depends on the envelope's own salt as well as on the pass phrase, so it can't be
    // derived before the header is decoded.
    const auto key = detail::DerivedKeyCache::keyFor(passPhrase, bytes.first(kSaltSize));
    if (!key) return failure("key derivation failed");
    // The blocks are copied because deciphering overwrites its buffer in place.
    std::vector<std::uint8_t> plain(bytes.begin() + kHeaderSize, bytes.end());
    Rijndael256(*key).decryptCbc(bytes.subspan(kSaltSize).first<kIvSize>(), plain);

    const auto length = unpaddedLength(plain);
    if (!length) return failure("bad padding after deciphering: wrong pass phrase or damaged cipher text");
    std::string text(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(*length));
    if (!detail::isValidUtf8(text)) return failure("deciphered text is not valid UTF-8");
    return {std::move(text), {}};
}

std::string StringCipher::Encrypt(const std::string& plainText, const std::string& passPhrase) {
    std::array<std::uint8_t, kSaltSize> salt{};
    std::array<std::uint8_t, kIvSize> iv{};
    // RAND_bytes returns 1 on success. Fresh values on each call make the same text encipher
    // differently every time.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1 ||
        RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
        throw std::runtime_error("no random bytes for the cipher salt and vector");
    }
    return EncryptWith(plainText, passPhrase, salt, iv);
}

// With salt and vector given by the caller, equal inputs produce equal output.
std::string StringCipher::EncryptWith(const std::string& plainText, const std::string& passPhrase,
                                      const std::array<std::uint8_t, 32>& salt,
                                      const std::array<std::uint8_t, 32>& iv) {
    const auto key = detail::DerivedKeyCache::keyFor(passPhrase, salt);
    if (!key) throw std::runtime_error("key derivation failed");

    // Header, text and PKCS#7 padding in one buffer; the padding is always present (a whole block
    // when the text fills its last block).
    const std::size_t padding = kBlockSize - plainText.size() % kBlockSize;
    // The buffer starts out filled with the padding count, and the three copies overwrite
    // everything except the tail. A 5-byte text gets 27 padding bytes and a 96-byte buffer, while
    // a 32-byte text gets 32 and a 128-byte buffer.
    std::vector<std::uint8_t> envelope(kHeaderSize + plainText.size() + padding, static_cast<std::uint8_t>(padding));
    std::copy(salt.begin(), salt.end(), envelope.begin());
    std::copy(iv.begin(), iv.end(), envelope.begin() + kSaltSize);
    std::copy(plainText.begin(), plainText.end(), envelope.begin() + kHeaderSize);
    // Only the part after the header is enciphered, because Decrypt needs the salt and vector in
    // readable form first.
    Rijndael256(*key).encryptCbc(iv, std::span(envelope).subspan(kHeaderSize));
    return detail::encodeBase64(envelope);
}

}  // namespace ZelAdSdk
