// The test-mode ad world the network stand-ins share: for every network and ad kind a fill
// probability, a load latency, a no-fill error text and the time after which a headless overlay
// closes itself; forced outcomes for tests and the scenario tool; a seeded random source so runs
// repeat; and the queue that delivers the stand-ins' callbacks on the main loop once their latency
// has passed in real time (never inside the call that asked). Every call is journalled.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace services {

enum class AdKind { Banner, Interstitial, Rewarded, Native, Splash };
const char* ToString(AdKind kind);
std::optional<AdKind> AdKindFromString(const std::string& text);

// What the next load of a (network, kind) does when forced: Ready fills at once (next frame),
// Fill fills after the latency, NoFill fails after the latency.
enum class AdOutcome { Ready, Fill, NoFill };
std::optional<AdOutcome> AdOutcomeFromString(const std::string& text);

struct AdKindSettings {
    double fill = 0.8;     // probability that a load fills
    double latency = 1.0;  // seconds of real time before the load result arrives
    std::string noFillError = "No fill";
    double autoClose = 3.0;  // seconds after which a shown ad closes itself when headless
};

class AdSandbox {
public:
    // Network names as they appear in journals and settings files.
    static constexpr const char* kNetworks[] = {"admob",    "fb",         "unityads", "chartboost",
                                                "startapp", "ironsource", "applovin"};

    // Replaces the settings with the shipped defaults (every network fills believably).
    static void UseDefaults();
    // Reads a settings file: {"networks": {"admob": {"banner": {"fill": 0.9, "latency": 0.5,
    // "error": "No fill", "autoClose": 3}, ...}, ...}}; what it leaves out keeps the defaults.
    // Returns an error sentence, or nothing when the file was applied.
    static std::optional<std::string> LoadSettingsFile(const std::string& path);
    static std::optional<std::string> ApplySettings(const nlohmann::json& settings);
    static AdKindSettings Settings(const std::string& network, AdKind kind);
    static void SetSettings(const std::string& network, AdKind kind, const AdKindSettings& settings);

    static void Seed(std::uint64_t seed);
    static void Force(const std::string& network, AdKind kind, AdOutcome outcome);
    static void Unforce(const std::string& network, AdKind kind);
    static std::optional<AdOutcome> Forced(const std::string& network, AdKind kind);
    // Counts the times (network, kind) was forced to Ready: an SDK that keeps its ads cached
    // itself holds one ready ad for each new count (an ad "loaded now").
    static std::uint64_t ReadyGeneration(const std::string& network, AdKind kind);

    // One load request: the result (filled, error text) arrives after the latency on the main
    // loop. The request records whether the player consented to personalised ads.
    static void Load(const std::string& network, AdKind kind, const std::string& unit,
                     std::function<void(bool filled, const std::string& error)> done);
    // Hears the result of every load, as the SDK's callback would arrive.
    static void AddLoadListener(std::function<void(const std::string& network, AdKind kind, bool filled)> listener);
    // Runs `fn` on the main loop once `delay` seconds of real time have passed.
    static void Post(double delay, std::function<void()> fn);
    // Delivers every posted callback that is due; the engine calls it once a frame.
    static void Pump();
    static std::size_t PendingCount();

    // Journal of one call into a stand-in ("sdk" = network).
    static void Call(const std::string& network, const std::string& op, const std::string& arg = "");
    // Whether the stored preference "ConsentAd" is 1.
    static bool Personalised();
    // Drops queued callbacks and forced outcomes (a fresh world for a new engine).
    static void Reset();
};

}  // namespace services
