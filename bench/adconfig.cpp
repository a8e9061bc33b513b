// Reading the shipped online configuration document: decipher + parse as a fetched answer goes
// through init, and the two halves alone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "adsdk/AGameUtils.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/DocumentKind.h"
#include "adsdk/StringCipher.h"
#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"

namespace {

using ZelAdSdk::CorvixAds;

// The enciphered online document of the build's server folder.
const std::string& shippedOnline() {
    // Read once, on the first call, and kept for the process, so callers that fetch it before
    // their loop leave the disk out of the timing. A file that cannot be opened gives an empty
    // string rather than an error, so it is for the caller to check.
    static const std::string text = [] {
        std::ifstream in(std::string(RINGSIDE_BENCH_SERVER_DIR) + "/online.xml", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }();
    return text;
}

struct Quiet {
    engine::testing::TestEngine engine;
    Quiet() {
        // The engine member is built before this body runs, so these log settings come after the
        // engine's own set-up and replace whatever it chose.
        engine::Debug::Configure(false);
        engine::Debug::StopCapture();
    }
};

void BM_DecryptAndParseOnline(benchmark::State& state) {
    Quiet quiet;
    const std::string& answer = shippedOnline();
    if (answer.empty()) return state.SkipWithError("the build's server/online.xml is missing");
    for (auto _ : state) {
        // Shared by the whole process, so it is set again before each parse: every iteration then
        // starts from the same document kind, whatever the last one left there.
        ZelAdSdk::DocumentKind::xmltype = ZelAdSdk::XML::Global;
        auto r = CorvixAds::init(answer);
        if (!r.ok()) return state.SkipWithError(r.error.c_str());
    }
    // Counts the enciphered bytes, the size of the answer as fetched, not those of the plain text.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer.size()));
}
BENCHMARK(BM_DecryptAndParseOnline)->Unit(benchmark::kMicrosecond);

void BM_DecryptOnline(benchmark::State& state) {
    const std::string& answer = shippedOnline();
    for (auto _ : state) {
        auto plain = ZelAdSdk::StringCipher::Decrypt(answer, ZelAdSdk::AGameUtils::Cipher_Passwords);
        benchmark::DoNotOptimize(plain.text.data());
    }
}
BENCHMARK(BM_DecryptOnline)->Unit(benchmark::kMicrosecond);

void BM_ParseOnline(benchmark::State& state) {
    Quiet quiet;
    // Deciphered once, ahead of the loop, so that only the parse is timed.
    const auto plain = ZelAdSdk::StringCipher::Decrypt(shippedOnline(), ZelAdSdk::AGameUtils::Cipher_Passwords);
    if (!plain.ok()) return state.SkipWithError(plain.error.c_str());
    for (auto _ : state) {
        ZelAdSdk::DocumentKind::xmltype = ZelAdSdk::XML::Global;
        auto r = CorvixAds::temp_parsingxml(plain.text);
        if (!r.ok()) return state.SkipWithError(r.error.c_str());
    }
}
BENCHMARK(BM_ParseOnline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
