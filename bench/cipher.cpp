// Cost of the document cipher: Rijndael-256 CBC throughput of ours (arg 0: the table code, 1: the
// AES-instruction code) next to libmcrypt's, and OpenSSL's AES-256-CBC as the mark of what the
// AES instructions give a 128-bit block; the key derivation, and deciphering a whole 4 KB document
// (its key found in the cache, and derived afresh).
#include <benchmark/benchmark.h>
#include <mcrypt.h>
#include <openssl/evp.h>

#include <random>
#include <vector>

#include "adsdk/StringCipher.h"
#include "adsdk/detail/DerivedKeyCache.h"
#include "adsdk/detail/Pbkdf2.h"
#include "adsdk/detail/Rijndael256.h"

namespace {

using ZelAdSdk::StringCipher;
using ZelAdSdk::detail::Rijndael256;

// A whole number of blocks for both ciphers, 2048 of 32 bytes or 4096 of 16, so CBC runs without
// padding.
constexpr std::size_t kBufferSize = 64 * 1024;
const std::string kPassPhrase = "bench pass phrase";

std::vector<std::uint8_t> randomBytes(std::size_t size) {
    // The fixed seed gives the same bytes in every run and for every cipher compared.
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

// Elements not listed are zero, in the IV too.
const std::array<std::uint8_t, 32> kKey = {1, 2, 3, 4, 5, 6, 7, 8};
const std::array<std::uint8_t, 32> kIv = {9, 10, 11, 12};

Rijndael256::RoundCode codeOf(benchmark::State& state) {
    return state.range(0) == 0 ? Rijndael256::RoundCode::Tables : Rijndael256::RoundCode::AesInstructions;
}

void runOursCbc(benchmark::State& state, bool encrypt) {
    const Rijndael256 cipher(kKey, codeOf(state));
    // The constructor may settle on other code than was asked for. Without this check, the table
    // code could be timed under the AES label.
    if (cipher.roundCode() != codeOf(state)) {
        state.SkipWithError("this CPU has no AES instructions");
        return;
    }
    auto data = randomBytes(kBufferSize);
    for (auto _ : state) {
        if (encrypt) {
            // Works in place, so each pass takes the previous pass's output as input; the size
            // stays the same, and the chain restarts from kIv each time.
            cipher.encryptCbc(kIv, data);
        } else {
            cipher.decryptCbc(kIv, data);
        }
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBufferSize));
    state.SetLabel(state.range(0) == 0 ? "tables" : "AES instructions");
}

void BM_OursCbcEncrypt(benchmark::State& state) { runOursCbc(state, true); }
BENCHMARK(BM_OursCbcEncrypt)->Arg(0)->Arg(1);

void BM_OursCbcDecrypt(benchmark::State& state) { runOursCbc(state, false); }
BENCHMARK(BM_OursCbcDecrypt)->Arg(0)->Arg(1);

void runOpensslAes256Cbc(benchmark::State& state, bool encrypt) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    auto data = randomBytes(kBufferSize);
    // EVP_CipherUpdate may write up to one block more than its input; the extra 32 bytes more than
    // cover a 16-byte block.
    std::vector<std::uint8_t> out(kBufferSize + 32);
    for (auto _ : state) {
        int length = 0;
        // Initialised inside the loop to restart the chain from kIv. Key set-up is therefore timed
        // here, while runOursCbc builds its cipher once outside; over 64 KB the difference is
        // small.
        EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, kKey.data(), kIv.data(), encrypt ? 1 : 0);
        // With padding on, decryption would hold back the last block for a final call. Turned off,
        // the single update writes the whole buffer.
        EVP_CIPHER_CTX_set_padding(context, 0);
        EVP_CipherUpdate(context, out.data(), &length, data.data(), static_cast<int>(data.size()));
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(context);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBufferSize));
}

void BM_OpensslAes256CbcEncrypt(benchmark::State& state) { runOpensslAes256Cbc(state, true); }
BENCHMARK(BM_OpensslAes256CbcEncrypt);

void BM_OpensslAes256CbcDecrypt(benchmark::State& state) { runOpensslAes256Cbc(state, false); }
BENCHMARK(BM_OpensslAes256CbcDecrypt);

// libmcrypt keeps the chaining state across calls, which is fine for a throughput figure.
void runMcryptCbc(benchmark::State& state, bool encrypt) {
    // Writable arrays because libmcrypt takes non-const char pointers; the key and IV are copied
    // below for the same reason.
    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    MCRYPT module = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    auto key = kKey;
    auto iv = kIv;
    // The order matters: the init is tried only on a module that opened. It reports failure with a
    // negative value.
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
    // Releases the keyed state first, as the module must still be open for that.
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
    // Calls the derivation directly instead of going through Decrypt, so every iteration pays its
    // full cost.
    for (auto _ : state) benchmark::DoNotOptimize(ZelAdSdk::detail::derivePbkdf2Key(kPassPhrase, salt));
}
BENCHMARK(BM_Pbkdf2Key)->Unit(benchmark::kMicrosecond);

void runDecrypt4KbDocument(benchmark::State& state, bool freshKey) {
    std::string document = "<Root>";
    while (document.size() < 4096 - 7) document += "<Ad id=\"x\"/>";
    // The loop overshoots: 6 bytes plus 341 elements of 12 make 4098. Cutting to 4089 and adding
    // the 7-byte closing tag gives exactly 4096. The cut leaves a broken last element, which does
    // no harm because the text is only deciphered, not parsed.
    document.resize(4096 - 7);
    document += "</Root>";
    const std::string cipher = StringCipher::EncryptWith(document, kPassPhrase, {1}, {2});
    for (auto _ : state) {
        // Empties the cache on each pass, inside the timed region, so Decrypt has to derive the
        // key again. Without it, only the first pass can need a derivation.
        if (freshKey) ZelAdSdk::detail::DerivedKeyCache::clear();
        auto result = StringCipher::Decrypt(cipher, kPassPhrase);
        if (!result.ok()) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
}

// A document deciphered again in the same process: its key comes from the cache.
void BM_Decrypt4KbDocument(benchmark::State& state) { runDecrypt4KbDocument(state, false); }
BENCHMARK(BM_Decrypt4KbDocument)->Unit(benchmark::kMicrosecond);

void BM_Decrypt4KbDocumentFreshKey(benchmark::State& state) { runDecrypt4KbDocument(state, true); }
BENCHMARK(BM_Decrypt4KbDocumentFreshKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
