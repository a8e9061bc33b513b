// The order advisor's journal read: a million journal lines of several placements and networks,
// streamed through the counters, as `adreport` reads the journals of many devices.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "tools/adreport/JournalStats.h"

namespace {

std::string millionLines() {
    static const char* placements[] = {"selection", "gp", "exit", "banner", "rewarded"};
    static const char* networks[] = {"admob", "fb", "unityads", "chartboost", "ironsource", "applovin"};
    static const char* events[] = {"request", "fill", "show"};
    std::string text;
    // Lines average just under 150 bytes, so one allocation holds the whole text.
    text.reserve(1'000'000 * 150);
    for (int i = 0; i < 1'000'000; ++i) {
        text += R"({"event":")";
        text += events[i % 3];
        text += R"(","time":"2027-01-01T12:00:00Z","t":)" + std::to_string(i * 0.25) + R"(,"placement":")";
        text += placements[(i / 3) % 5];
        text += R"(","network":")";
        text += networks[(i / 15) % 6];
        text += R"(","kind":"interstitial","personalised":true})"
                "\n";
    }
    return text;
}

void BM_AdreportMillionRecords(benchmark::State& state) {
    const std::string text = millionLines();
    for (auto _ : state) {
        // Made anew in each iteration, because a stream read to its end has nothing left to give.
        // Its copy of the text is timed along with the read.
        std::istringstream journal(text);
        adreport::JournalStats stats;
        stats.Read(journal);
        benchmark::DoNotOptimize(stats.Records());
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_AdreportMillionRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
