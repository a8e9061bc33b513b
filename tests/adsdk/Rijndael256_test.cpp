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

TEST(Rijndael256, cbc_agreesWithMcryptOnRandomData) {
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
            const Rijndael256 cipher(key);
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

}  // namespace
}  // namespace ZelAdSdk::detail
