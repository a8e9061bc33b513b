// Keys derived once per (pass phrase, salt) in a process: a second decipher of a document finds
// its key, other pairs never do, and the cache holds only its few newest keys.
#include "adsdk/detail/DerivedKeyCache.h"

#include <gtest/gtest.h>

#include <string>

#include "adsdk/StringCipher.h"
#include "adsdk/detail/Pbkdf2.h"

namespace ZelAdSdk::detail {
namespace {

std::array<std::uint8_t, 32> saltOf(std::uint8_t seed) {
    std::array<std::uint8_t, 32> salt{};
    for (std::size_t i = 0; i < salt.size(); ++i) salt[i] = static_cast<std::uint8_t>(seed + 7 * i);
    return salt;
}

TEST(DerivedKeyCache, secondDecipherOfADocument_derivesNothingAndGivesTheSameText) {
    DerivedKeyCache::clear();
    const std::string document = "<Root><Ad id=\"x\"/></Root>";
    const std::string cipher = StringCipher::EncryptWith(document, "phrase", saltOf(1), saltOf(2));
    const std::size_t before = DerivedKeyCache::derivations();
    for (int i = 0; i < 2; ++i) {
        auto result = StringCipher::Decrypt(cipher, "phrase");
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.text, document);
    }
    EXPECT_EQ(DerivedKeyCache::derivations(), before);  // EncryptWith already derived it

    // The same salt under another pass phrase, and another salt, are keys of their own.
    EXPECT_FALSE(StringCipher::Decrypt(cipher, "phrasE").ok());
    EXPECT_EQ(DerivedKeyCache::derivations(), before + 1);
    EXPECT_EQ(DerivedKeyCache::keyFor("phrase", saltOf(3)), derivePbkdf2Key("phrase", saltOf(3)));
    EXPECT_EQ(DerivedKeyCache::derivations(), before + 2);
    // A phrase and salt that run into each other's bytes do not meet.
    const std::array<std::uint8_t, 1> a{'b'};
    EXPECT_EQ(DerivedKeyCache::keyFor("a", a), derivePbkdf2Key("a", a));
    const std::array<std::uint8_t, 0> none{};
    EXPECT_EQ(DerivedKeyCache::keyFor("ab", none), derivePbkdf2Key("ab", none));
}

TEST(DerivedKeyCache, fullCache_dropsTheLeastRecentlyUsedKey) {
    DerivedKeyCache::clear();
    const std::size_t start = DerivedKeyCache::derivations();
    for (std::size_t i = 0; i < DerivedKeyCache::kCapacity; ++i)
        DerivedKeyCache::keyFor("p", saltOf(static_cast<std::uint8_t>(i)));
    DerivedKeyCache::keyFor("p", saltOf(0));  // the oldest is used again: salt 1 is now the oldest
    DerivedKeyCache::keyFor("p", saltOf(100));
    EXPECT_EQ(DerivedKeyCache::derivations(), start + DerivedKeyCache::kCapacity + 1);
    EXPECT_EQ(DerivedKeyCache::keyFor("p", saltOf(0)), derivePbkdf2Key("p", saltOf(0)));
    EXPECT_EQ(DerivedKeyCache::derivations(), start + DerivedKeyCache::kCapacity + 1);
    EXPECT_EQ(DerivedKeyCache::keyFor("p", saltOf(1)), derivePbkdf2Key("p", saltOf(1)));
    EXPECT_EQ(DerivedKeyCache::derivations(), start + DerivedKeyCache::kCapacity + 2);
}

}  // namespace
}  // namespace ZelAdSdk::detail
