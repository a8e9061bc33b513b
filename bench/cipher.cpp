// Cost of the document cipher: Rijndael-256 CBC throughput of ours next to libmcrypt's, the key
// derivation, and deciphering a whole 4 KB document.
#include <benchmark/benchmark.h>
#include <mcrypt.h>

#include <random>
#include <vector>

#include "adsdk/StringCipher.h"
#include "adsdk/detail/Pbkdf2.h"
#include "adsdk/detail/Rijndael256.h"

namespace {

using ZelAdSdk::StringCipher;
using ZelAdSdk::detail::Rijndael256;

constexpr std::size_t kBufferSize = 64 * 1024;
const std::string kPassPhrase = "bench pass phrase";

std::vector<std::uint8_t> randomBytes(std::size_t size) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

const std::array<std::uint8_t, 32> kKey = {1, 2, 3, 4, 5, 6, 7, 8};
const std::array<std::uint8_t, 32> kIv = {9, 10, 11, 12};

void BM_OursCbcEncrypt(benchmark::State& state) {
    const Rijndael256 cipher(kKey);
    auto data = randomBytes(kBufferSize);
    for (auto _ : state) {
        cipher.encryptCbc(kIv, data);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBufferSize));
}
BENCHMARK(BM_OursCbcEncrypt);

void BM_OursCbcDecrypt(benchmark::State& state) {
    const Rijndael256 cipher(kKey);
    auto data = randomBytes(kBufferSize);
    for (auto _ : state) {
        cipher.decryptCbc(kIv, data);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBufferSize));
}
BENCHMARK(BM_OursCbcDecrypt);

// libmcrypt keeps the chaining state across calls, which is fine for a throughput figure.
void runMcryptCbc(benchmark::State& state, bool encrypt) {
    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    MCRYPT module = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    auto key = kKey;
    auto iv = kIv;
    if (module == MCRYPT_FAILED || mcrypt_generic_init(module, key.data(), 32, iv.data()) < 0) {
        state.SkipWithError("libmcrypt has no rijndael-256 in cbc");
        return;
    }
    auto data = randomBytes(kBufferSize);
    for (auto _ : state) {
        if (encrypt) {
            mcrypt_generic(module, data.data(), static_cast<int>(data.size()));
        } else {
            mdecrypt_generic(module, data.data(), static_cast<int>(data.size()));
        }
        benchmark::DoNotOptimize(data.data());
    }
    mcrypt_generic_deinit(module);
    mcrypt_module_close(module);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBufferSize));
}

void BM_McryptCbcEncrypt(benchmark::State& state) { runMcryptCbc(state, true); }
BENCHMARK(BM_McryptCbcEncrypt);

void BM_McryptCbcDecrypt(benchmark::State& state) { runMcryptCbc(state, false); }
BENCHMARK(BM_McryptCbcDecrypt);

void BM_Pbkdf2Key(benchmark::State& state) {
    const std::array<std::uint8_t, 32> salt = {42};
    for (auto _ : state) benchmark::DoNotOptimize(ZelAdSdk::detail::derivePbkdf2Key(kPassPhrase, salt));
}
BENCHMARK(BM_Pbkdf2Key)->Unit(benchmark::kMicrosecond);

void BM_Decrypt4KbDocument(benchmark::State& state) {
    std::string document = "<Root>";
    while (document.size() < 4096 - 7) document += "<Ad id=\"x\"/>";
    document.resize(4096 - 7);
    document += "</Root>";
    const std::string cipher = StringCipher::EncryptWith(document, kPassPhrase, {1}, {2});
    for (auto _ : state) {
        auto result = StringCipher::Decrypt(cipher, kPassPhrase);
        if (!result.ok()) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Decrypt4KbDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
