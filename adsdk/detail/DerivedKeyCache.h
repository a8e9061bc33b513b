// Keys of the document cipher already derived in this process, per (pass phrase, salt). Every
// document carries its own salt, so a key only helps again inside one process (a document
// deciphered twice, the fuzz target); the cache lives in memory only, holds a few keys, keeps a
// digest rather than the pass phrase, and wipes a key when it leaves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ZelAdSdk::detail {

class DerivedKeyCache {
public:
    static constexpr std::size_t kCapacity = 8;

    // The PBKDF2 key of this pair: from the cache, or derived now and kept; nothing when the
    // derivation fails (which is not kept).
    static std::optional<std::array<std::uint8_t, 32>> keyFor(std::string_view passPhrase,
                                                              std::span<const std::uint8_t> salt);
    // Forgets (and wipes) every key.
    static void clear();
    // Keys derived rather than found, since the process started.
    static std::size_t derivations();
};

}  // namespace ZelAdSdk::detail
