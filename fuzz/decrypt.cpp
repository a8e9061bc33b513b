// Feeds arbitrary bytes to the document decipher: as raw cipher text (the base64 stage), as the
// base64 of the bytes (so envelope, padding and UTF-8 stages are reached), and through a round
// trip that must give the bytes back exactly when they are UTF-8.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "adsdk/StringCipher.h"
#include "adsdk/detail/Base64.h"
#include "adsdk/detail/Utf8.h"

namespace {

const std::string kPassPhrase = "fuzzing pass phrase";

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ZelAdSdk::CipherResult;
    using ZelAdSdk::StringCipher;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const CipherResult raw = StringCipher::Decrypt(bytes, kPassPhrase);
    check(raw.ok() ? ZelAdSdk::detail::isValidUtf8(raw.text) : raw.text.empty());

    const CipherResult envelope =
        StringCipher::Decrypt(ZelAdSdk::detail::encodeBase64(std::span(data, size)), kPassPhrase);
    check(envelope.ok() ? ZelAdSdk::detail::isValidUtf8(envelope.text) : !envelope.error.empty());

    const CipherResult roundTrip =
        StringCipher::Decrypt(StringCipher::EncryptWith(bytes, kPassPhrase, {}, {}), kPassPhrase);
    check(roundTrip.ok() == ZelAdSdk::detail::isValidUtf8(bytes));
    if (roundTrip.ok()) check(roundTrip.text == bytes);
    return 0;
}
