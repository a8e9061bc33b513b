// The cipher of the ad configuration documents: base64 of salt (32 bytes), vector (32 bytes) and
// Rijndael-256-CBC with PKCS#7 padding, keyed by PBKDF2-HMAC-SHA1 of the pass phrase and salt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ZelAdSdk {

struct CipherResult {
    std::string text;   // the plain text when ok
    std::string error;  // empty when ok; a clear message otherwise
    bool ok() const { return error.empty(); }
};

class StringCipher {
public:
    // base64( salt(32) | iv(32) | Rijndael-256-CBC(key, iv, PKCS#7(utf8 plain)) ), key = first 32 bytes of
    // PBKDF2-HMAC-SHA1(passPhrase, salt, 1000 iterations).
    static CipherResult Decrypt(const std::string& cipherText, const std::string& passPhrase);
    // Fresh random salt and vector from OpenSSL. Both encrypt operations throw std::runtime_error when
    // OpenSSL has no randomness or memory (only the document preparation tool enciphers).
    static std::string Encrypt(const std::string& plainText, const std::string& passPhrase);
    // Same with given salt and iv (known-vector tests and reproducible builds).
    static std::string EncryptWith(const std::string& plainText, const std::string& passPhrase,
                                   const std::array<std::uint8_t, 32>& salt, const std::array<std::uint8_t, 32>& iv);
};

}  // namespace ZelAdSdk
