// A small table searched front to back; a found key moves to the front and the one at the back
// leaves when a new one comes. A mutex makes it safe for tools that decipher on several threads.
#include "adsdk/detail/DerivedKeyCache.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "adsdk/detail/Pbkdf2.h"

namespace ZelAdSdk::detail {
namespace {

using Digest = std::array<std::uint8_t, 32>;

struct Entry {
    Digest id;
    std::array<std::uint8_t, 32> key;
};

struct Cache {
    std::mutex mutex;
    std::vector<Entry> entries;  // most recently used first
    std::size_t derivations = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

// The pass phrase's length goes in first, so no (phrase, salt) split of the same bytes collides.
Digest idOf(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
    std::vector<std::uint8_t> input(8 + passPhrase.size() + salt.size());
    const std::uint64_t length = passPhrase.size();
    for (int i = 0; i < 8; ++i) input[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    std::copy(passPhrase.begin(), passPhrase.end(), input.begin() + 8);
    std::copy(salt.begin(), salt.end(), input.begin() + 8 + static_cast<std::ptrdiff_t>(passPhrase.size()));
    Digest id{};
    unsigned int size = 0;
    EVP_Digest(input.data(), input.size(), id.data(), &size, EVP_sha256(), nullptr);
    OPENSSL_cleanse(input.data(), input.size());
    return id;
}

void wipe(Entry& e) { OPENSSL_cleanse(e.key.data(), e.key.size()); }

}  // namespace

std::optional<std::array<std::uint8_t, 32>> DerivedKeyCache::keyFor(std::string_view passPhrase,
                                                                    std::span<const std::uint8_t> salt) {
    const Digest id = idOf(passPhrase, salt);
    Cache& c = cache();
    {
        std::lock_guard lock(c.mutex);
        auto found = std::find_if(c.entries.begin(), c.entries.end(), [&](const Entry& e) { return e.id == id; });
        if (found != c.entries.end()) {
            std::rotate(c.entries.begin(), found, found + 1);
            return c.entries.front().key;
        }
    }
    // Derived outside the lock: it takes half a millisecond.
    const auto key = derivePbkdf2Key(passPhrase, salt);
    if (!key) return std::nullopt;
    std::lock_guard lock(c.mutex);
    ++c.derivations;
    if (c.entries.size() == kCapacity) {
        wipe(c.entries.back());
        c.entries.pop_back();
    }
    c.entries.insert(c.entries.begin(), Entry{id, *key});
    return key;
}

void DerivedKeyCache::clear() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    for (Entry& e : c.entries) wipe(e);
    c.entries.clear();
}

std::size_t DerivedKeyCache::derivations() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    return c.derivations;
}

}  // namespace ZelAdSdk::detail
