// Feeds arbitrary bytes to the document decipher: as raw cipher text (the base64 stage), as the
// cipher blocks of an envelope (so padding and UTF-8 stages are reached), and through a round
// trip that must give the bytes back exactly when they are UTF-8. The envelope and the round trip
// use one pass phrase and one salt, the same for every input, so the cipher's derived-key cache
// serves them after the first: the key derivation costs more than everything else together.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "adsdk/StringCipher.h"
#include "adsdk/detail/Base64.h"
#include "adsdk/detail/Utf8.h"

namespace {

const std::string kPassPhrase = "fuzzing pass phrase";
constexpr std::array<std::uint8_t, 32> kSalt{'f', 'u', 'z', 'z', ' ', 's', 'a', 'l', 't'};
constexpr std::array<std::uint8_t, 32> kVector{'f', 'u', 'z', 'z', ' ', 'i', 'v'};

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ZelAdSdk::CipherResult;
    using ZelAdSdk::StringCipher;
    using ZelAdSdk::detail::isValidUtf8;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Raw text reaches the key only when it decodes to a whole envelope; the salt is then its own.
    const CipherResult raw = StringCipher::Decrypt(bytes, kPassPhrase);
    check(raw.ok() ? isValidUtf8(raw.text) : raw.text.empty());

    // The bytes as vector and cipher blocks behind the run's salt.
    std::vector<std::uint8_t> envelope(kSalt.begin(), kSalt.end());
    envelope.insert(envelope.end(), data, data + size);
    const CipherResult opened = StringCipher::Decrypt(ZelAdSdk::detail::encodeBase64(envelope), kPassPhrase);
    check(opened.ok() ? isValidUtf8(opened.text) : !opened.error.empty());

    const CipherResult roundTrip =
        StringCipher::Decrypt(StringCipher::EncryptWith(bytes, kPassPhrase, kSalt, kVector), kPassPhrase);
    check(roundTrip.ok() == isValidUtf8(bytes));
    if (roundTrip.ok()) check(roundTrip.text == bytes);
    return 0;
}
