// Our Rijndael-256 in CBC against libmcrypt's "rijndael-256" on random keys, vectors and data.
#include "adsdk/detail/Rijndael256.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <random>
#include <vector>

namespace ZelAdSdk::detail {
namespace {

template <std::size_t N>
std::array<std::uint8_t, N> randomArray(std::mt19937& random) {
    std::array<std::uint8_t, N> out{};
    for (auto& b : out) b = static_cast<std::uint8_t>(random());
    return out;
}

// libmcrypt's CBC over whole blocks, in place.
void mcryptCbc(bool encrypt, std::array<std::uint8_t, 32> key, std::array<std::uint8_t, 32> iv,
               std::vector<std::uint8_t>& data) {
    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    MCRYPT module = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    ASSERT_TRUE(module != MCRYPT_FAILED);
    ASSERT_EQ(mcrypt_enc_get_block_size(module), 32);
    ASSERT_GE(mcrypt_generic_init(module, key.data(), static_cast<int>(key.size()), iv.data()), 0);
    const int failed = encrypt ? mcrypt_generic(module, data.data(), static_cast<int>(data.size()))
                               : mdecrypt_generic(module, data.data(), static_cast<int>(data.size()));
    mcrypt_generic_deinit(module);
    mcrypt_module_close(module);
    ASSERT_EQ(failed, 0);
}

// Every test runs on both round codes; the AES-instruction one is skipped on a CPU without them.
class Rijndael256Code : public ::testing::TestWithParam<Rijndael256::RoundCode> {
protected:
    void SetUp() override {
        if (GetParam() == Rijndael256::RoundCode::AesInstructions && !Rijndael256::aesInstructionsAvailable())
            GTEST_SKIP() << "this CPU has no AES instructions";
    }
};

INSTANTIATE_TEST_SUITE_P(BothCodes, Rijndael256Code,
                         ::testing::Values(Rijndael256::RoundCode::Tables, Rijndael256::RoundCode::AesInstructions),
                         [](const auto& info) {
                             return info.param == Rijndael256::RoundCode::Tables ? "Tables" : "AesInstructions";
                         });

TEST_P(Rijndael256Code, cbc_agreesWithMcryptOnRandomData) {
    std::mt19937 random(20240611);
    for (std::size_t blocks : {1u, 2u, 7u, 64u}) {
        for (int trial = 0; trial < 8; ++trial) {
            SCOPED_TRACE("blocks " + std::to_string(blocks) + " trial " + std::to_string(trial));
            const auto key = randomArray<32>(random);
            const auto iv = randomArray<32>(random);
            std::vector<std::uint8_t> plain(blocks * 32);
            for (auto& b : plain) b = static_cast<std::uint8_t>(random());

            std::vector<std::uint8_t> ours = plain;
            std::vector<std::uint8_t> theirs = plain;
            const Rijndael256 cipher(key, GetParam());
            ASSERT_EQ(cipher.roundCode(), GetParam());
            cipher.encryptCbc(iv, ours);
            mcryptCbc(true, key, iv, theirs);
            ASSERT_EQ(ours, theirs);

            cipher.decryptCbc(iv, ours);
            EXPECT_EQ(ours, plain);
            mcryptCbc(false, key, iv, theirs);
            EXPECT_EQ(theirs, plain);
        }
    }
}

// Single blocks against libmcrypt's ECB, in place and out of place: the key schedule's first and
// last rounds and the byte order of the state, without the chaining to hide a slip.
TEST_P(Rijndael256Code, blocks_agreeWithMcryptEcbAndWorkInPlace) {
    std::mt19937 random(7);
    char algorithm[] = "rijndael-256";
    char mode[] = "ecb";
    for (int trial = 0; trial < 16; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        auto key = randomArray<32>(random);
        if (trial == 0) key.fill(0);
        auto plain = randomArray<32>(random);
        if (trial == 0) plain.fill(0);

        auto theirs = plain;
        MCRYPT module = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
        ASSERT_TRUE(module != MCRYPT_FAILED);
        ASSERT_GE(mcrypt_generic_init(module, key.data(), 32, nullptr), 0);
        ASSERT_EQ(mcrypt_generic(module, theirs.data(), 32), 0);
        mcrypt_generic_deinit(module);
        mcrypt_module_close(module);

        const Rijndael256 cipher(key, GetParam());
        std::array<std::uint8_t, 32> ours{};
        cipher.encryptBlock(plain, ours);
        ASSERT_EQ(ours, theirs);
        cipher.decryptBlock(ours, ours);
        EXPECT_EQ(ours, plain);
        cipher.encryptBlock(ours, ours);
        EXPECT_EQ(ours, theirs);
    }
}

// The AES-instruction code deciphers two blocks at a time: odd and even lengths, and a cipher
// text made by the other code, must all come out whole.
TEST(Rijndael256, codes_decipherEachOthersTextAtAnyBlockCount) {
    if (!Rijndael256::aesInstructionsAvailable()) GTEST_SKIP() << "this CPU has no AES instructions";
    std::mt19937 random(99);
    for (std::size_t blocks = 1; blocks <= 6; ++blocks) {
        SCOPED_TRACE("blocks " + std::to_string(blocks));
        const auto key = randomArray<32>(random);
        const auto iv = randomArray<32>(random);
        std::vector<std::uint8_t> plain(blocks * 32);
        for (auto& b : plain) b = static_cast<std::uint8_t>(random());
        const Rijndael256 tables(key, Rijndael256::RoundCode::Tables);
        const Rijndael256 aes(key, Rijndael256::RoundCode::AesInstructions);
        std::vector<std::uint8_t> data = plain;
        tables.encryptCbc(iv, data);
        aes.decryptCbc(iv, data);
        EXPECT_EQ(data, plain);
        aes.encryptCbc(iv, data);
        tables.decryptCbc(iv, data);
        EXPECT_EQ(data, plain);
    }
}

}  // namespace
}  // namespace ZelAdSdk::detail
