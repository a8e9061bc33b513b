/*
 * Decides whether a test ad request fills and delivers the answer later through a timed queue.
 * Load combines the settings, a forced outcome if one is set, the random draw and the network
 * state, then hands the result to Post. The pump system calls Pump, which runs what is due.
 * Settings, forced outcomes, random generator, queue and listeners live in one process-wide state
 * without locking, so the calls belong on one thread.
 */
#include "services/AdSandbox.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "services/ServiceJournal.h"
#include "services/TestAdOverlay.h"
#include "services/detail/AdSandboxPump.h"

namespace services {

namespace {

// Indexed by the numeric value of AdKind, as are the pairs in NetworkDefaults, so the order here
// must match the enum. Index 2 is "rewarded".
constexpr std::array<const char*, 5> kKindNames = {"banner", "interstitial", "rewarded", "native", "splash"};

using Key = std::pair<std::string, AdKind>;

// Believable test-mode fill per network: fill, latency (s) for banner, interstitial, rewarded,
// native, splash. Networks with a backfill reputation fill more, video networks load slower.
struct NetworkDefaults {
    const char* network;
    std::array<std::pair<double, double>, 5> kinds;
};
constexpr NetworkDefaults kDefaults[] = {
    {"admob", {{{0.92, 0.6}, {0.85, 1.2}, {0.80, 2.0}, {0.75, 1.0}, {0.80, 1.2}}}},
    {"fb", {{{0.75, 0.8}, {0.70, 1.5}, {0.65, 2.2}, {0.70, 1.0}, {0.60, 1.5}}}},
    {"unityads", {{{0.60, 1.0}, {0.90, 1.8}, {0.90, 2.5}, {0.00, 1.0}, {0.00, 1.0}}}},
    {"chartboost", {{{0.00, 1.0}, {0.60, 1.5}, {0.55, 2.5}, {0.00, 1.0}, {0.00, 1.0}}}},
    {"startapp", {{{0.90, 0.8}, {0.95, 1.0}, {0.85, 2.0}, {0.00, 1.0}, {0.95, 0.5}}}},
    {"ironsource", {{{0.70, 1.0}, {0.75, 1.5}, {0.80, 2.5}, {0.00, 1.0}, {0.00, 1.0}}}},
    {"applovin", {{{0.70, 0.8}, {0.70, 1.5}, {0.70, 2.5}, {0.00, 1.0}, {0.00, 1.0}}}},
};

// Headless, a rewarded video plays past its countdown before it closes (watched); other ads close
// after a glance.
double defaultAutoClose(AdKind kind) { return kind == AdKind::Rewarded ? TestAdOverlay::kRewardedSeconds + 1.0 : 3.0; }

struct Posted {
    // Seconds on the unscaled clock at which the callback may run.
    double due;
    // Rising number that keeps callbacks with the same due time in the order they were posted.
    std::uint64_t order;
    std::function<void()> fn;
};

struct SandboxState {
    std::map<Key, AdKindSettings> settings;
    std::map<Key, AdOutcome> forced;
    // Counts how often Ready was forced, which lets a caller notice a repeat that leaves the
    // outcome itself unchanged.
    std::map<Key, std::uint64_t> readyGeneration;
    // The fixed starting seed makes the draws repeat from run to run until Seed is called.
    std::mt19937_64 random{0};
    std::vector<Posted> queue;
    std::uint64_t nextOrder = 0;
    const engine::Engine* engine = nullptr;  // the engine the queue belongs to
    std::vector<std::function<void(const std::string&, AdKind, bool)>> loadListeners;
};

// Built on first use, already filled from kDefaults, so the sandbox works without a call to
// UseDefaults.
SandboxState& state() {
    static SandboxState s = [] {
        SandboxState init;
        for (const auto& d : kDefaults)
            for (std::size_t k = 0; k < kKindNames.size(); ++k) {
                AdKindSettings ks;
                ks.fill = d.kinds[k].first;
                ks.latency = d.kinds[k].second;
                ks.autoClose = defaultAutoClose(static_cast<AdKind>(k));
                init.settings[{d.network, static_cast<AdKind>(k)}] = ks;
            }
        return init;
    }();
    return s;
}

// A new engine (a new test, a new run) starts with an empty queue. Its pump is added at start-up
// (AddEngineSystems): without one nothing posted is ever delivered, which is said once.
void followCurrentEngine() {
    // With no engine there is nothing to compare against, so the queue is left as it is.
    if (!engine::Engine::exists()) return;
    engine::Engine& e = engine::Engine::current();
    SandboxState& s = state();
    if (s.engine != &e) {
        // A new engine (a new test, a new run) starts with an empty queue.
        s.queue.clear();
        // Remembering the engine limits the clearing and the pump check to the first post after a
        // change.
        s.engine = &e;
        if (!e.GetSystem<detail::AdSandboxPump>())
            engine::Debug::LogError(
                "ad sandbox: this engine has no pump (services::AddEngineSystems); its callbacks never arrive");
    }
}

std::string shortNumber(double v) {
    char buf[32];
    // %g drops trailing zeros, so the range in an error message reads [0, 600] and not [0.000000,
    // 600.000000].
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

bool isKnownNetwork(const std::string& n) {
    return std::any_of(std::begin(AdSandbox::kNetworks), std::end(AdSandbox::kNetworks),
                       [&](const char* k) { return n == k; });
}

}  // namespace

// Callbacks run before the overlays advance, so an overlay opened by one of them is already
// present for this frame's Tick.
void detail::AdSandboxPump::PollInput() {
    AdSandbox::Pump();
    TestAdOverlay::Tick();
}

const char* ToString(AdKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

// The match is exact and case-sensitive: "banner" is found, "Banner" gives nullopt.
std::optional<AdKind> AdKindFromString(const std::string& text) {
    for (std::size_t k = 0; k < kKindNames.size(); ++k)
        if (text == kKindNames[k]) return static_cast<AdKind>(k);
    return std::nullopt;
}

std::optional<AdOutcome> AdOutcomeFromString(const std::string& text) {
    if (text == "ready") return AdOutcome::Ready;
    if (text == "fill") return AdOutcome::Fill;
    if (text == "nofill") return AdOutcome::NoFill;
    return std::nullopt;
}

// Overwrites the entries of the networks in kDefaults, including their error text. Forced
// outcomes, the queue and the random generator are left alone.
void AdSandbox::UseDefaults() {
    SandboxState& s = state();
    for (const auto& d : kDefaults)
        for (std::size_t k = 0; k < kKindNames.size(); ++k) {
            AdKindSettings ks;
            ks.fill = d.kinds[k].first;
            ks.latency = d.kinds[k].second;
            ks.autoClose = defaultAutoClose(static_cast<AdKind>(k));
            s.settings[{d.network, static_cast<AdKind>(k)}] = ks;
        }
}

// The returned text is the error; nullopt means the settings were applied.
std::optional<std::string> AdSandbox::LoadSettingsFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot read the ad sandbox file " + path;
    // Settings files are small; anything larger is not one.
    constexpr std::streamsize kMaxBytes = 1 << 20;
    // Room for one byte over the limit tells a file of exactly 1048576 bytes, which is accepted,
    // from a longer one, without reading the rest.
    std::string text(static_cast<std::size_t>(kMaxBytes) + 1, '\0');
    in.read(text.data(), kMaxBytes + 1);
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (static_cast<std::streamsize>(text.size()) > kMaxBytes) return "the ad sandbox file " + path + " is over 1 MiB";
    // The false turns off exceptions, so bad JSON comes back as a discarded value that the next
    // line tests.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return "the ad sandbox file " + path + " is not valid JSON";
    return ApplySettings(json);
}

std::optional<std::string> AdSandbox::ApplySettings(const nlohmann::json& settings) {
    if (!settings.is_object() || !settings.contains("networks") || !settings["networks"].is_object())
        return std::string("the ad sandbox settings need a \"networks\" object");
    // Checked whole before anything is applied, so a bad file changes nothing.
    std::map<Key, AdKindSettings> next = state().settings;
    // The copy starts from the current settings, so networks and kinds that the input does not
    // name keep their values, and applying two files in turn layers the second over the first.
    for (const auto& [network, kinds] : settings["networks"].items()) {
        if (!isKnownNetwork(network)) return "unknown network \"" + network + "\" in the ad sandbox settings";
        if (!kinds.is_object()) return "network \"" + network + "\" needs an object of ad kinds";
        for (const auto& [kindName, values] : kinds.items()) {
            auto kind = AdKindFromString(kindName);
            if (!kind) return "unknown ad kind \"" + kindName + "\" for network \"" + network + "\"";
            if (!values.is_object()) return network + "/" + kindName + " needs an object";
            // A pair with no entry yet gets a default AdKindSettings here, which the fields below
            // then change.
            AdKindSettings& ks = next[{network, *kind}];
            // Structured bindings are named through init-captures: clang 14 (the fuzz build) cannot capture them.
            auto number = [&, &network = network, &kindName = kindName, &values = values](
                              const char* field, double& out, double lo, double hi) -> std::optional<std::string> {
                // A missing field is no error and leaves the value as it was.
                if (!values.contains(field)) return std::nullopt;
                if (!values[field].is_number()) return network + "/" + kindName + "/" + field + " must be a number";
                double v = values[field].get<double>();
                // Both bounds are allowed: a fill of 1 passes, 1.01 is refused.
                if (v < lo || v > hi)
                    return network + "/" + kindName + "/" + field + " must lie in [" + shortNumber(lo) + ", " +
                           shortNumber(hi) + "]";
                out = v;
                return std::nullopt;
            };
            if (auto e = number("fill", ks.fill, 0.0, 1.0)) return e;
            if (auto e = number("latency", ks.latency, 0.0, 600.0)) return e;
            if (auto e = number("autoClose", ks.autoClose, 0.0, 600.0)) return e;
            if (values.contains("error")) {
                if (!values["error"].is_string()) return network + "/" + kindName + "/error must be text";
                ks.noFillError = values["error"].get<std::string>();
            }
        }
    }
    // Reached after the whole input has passed, so an early return above leaves the live settings
    // untouched.
    state().settings = std::move(next);
    return std::nullopt;
}

AdKindSettings AdSandbox::Settings(const std::string& network, AdKind kind) {
    auto& m = state().settings;
    auto it = m.find({network, kind});
    // A pair without an entry yields default settings and is not added to the map.
    return it == m.end() ? AdKindSettings{} : it->second;
}

void AdSandbox::SetSettings(const std::string& network, AdKind kind, const AdKindSettings& settings) {
    state().settings[{network, kind}] = settings;
}

// The same seed followed by the same sequence of unforced loads gives the same fills.
void AdSandbox::Seed(std::uint64_t seed) { state().random.seed(seed); }

void AdSandbox::Force(const std::string& network, AdKind kind, AdOutcome outcome) {
    state().forced[{network, kind}] = outcome;
    // Counts up on repeated calls too: forcing Ready twice moves the generation from 0 to 2.
    // Unforce does not lower it.
    if (outcome == AdOutcome::Ready) ++state().readyGeneration[{network, kind}];
}

std::uint64_t AdSandbox::ReadyGeneration(const std::string& network, AdKind kind) {
    auto& m = state().readyGeneration;
    auto it = m.find({network, kind});
    return it == m.end() ? 0 : it->second;
}

void AdSandbox::Unforce(const std::string& network, AdKind kind) { state().forced.erase({network, kind}); }

std::optional<AdOutcome> AdSandbox::Forced(const std::string& network, AdKind kind) {
    auto& m = state().forced;
    auto it = m.find({network, kind});
    if (it == m.end()) return std::nullopt;
    return it->second;
}

// The outcome is settled now and delivered after the latency, so changing settings or forcing an
// outcome later does not affect a load already under way.
void AdSandbox::Load(const std::string& network, AdKind kind, const std::string& unit,
                     std::function<void(bool, const std::string&)> done) {
    const bool personalised = Personalised();
    ServiceJournal::Record(network, "load", {{"kind", ToString(kind)}, {"unit", unit}, {"personalised", personalised}});
    AdKindSettings ks = Settings(network, kind);
    bool filled = false;
    double latency = ks.latency;
    if (auto forced = Forced(network, kind)) {
        // Ready and Fill both succeed; Ready also drops the latency to 0, while Fill and NoFill
        // keep the configured wait.
        filled = *forced != AdOutcome::NoFill;
        if (*forced == AdOutcome::Ready) latency = 0.0;
    } else {
        std::uniform_real_distribution<double> draw(0.0, 1.0);
        // The draw lies in [0, 1), so a fill of 0 fails every time and a fill of 1 succeeds every
        // time. With 0.85, a draw of 0.84 fills and 0.85 does not. Forced loads skip the draw and
        // leave the random sequence where it was.
        filled = draw(state().random) < ks.fill;
    }
    std::string error = filled ? "" : ks.noFillError;
    // A device without a network gets no ad, whatever the sandbox would have drawn.
    if (engine::Application::internetReachability == engine::NetworkReachability::NotReachable) {
        // This comes last so that it overrides even a forced Ready. The latency chosen above still
        // applies.
        filled = false;
        error = "No internet connection";
    }
    // Delivery order is journal, then the requester's callback, then the listeners, so a listener
    // sees whatever the requester did with the result.
    Post(latency, [network, kind, filled, error, done = std::move(done)] {
        ServiceJournal::Record(network, filled ? "loaded" : "failed", {{"kind", ToString(kind)}, {"error", error}});
        if (done) done(filled, error);
        // Iterating over a copy lets a listener add another one without invalidating the loop; the
        // new one first hears of the next load.
        auto listeners = state().loadListeners;
        for (auto& l : listeners) l(network, kind, filled);
    });
}

void AdSandbox::AddLoadListener(std::function<void(const std::string&, AdKind, bool)> listener) {
    state().loadListeners.push_back(std::move(listener));
}

// Negative delays count as 0. Due times use the unscaled clock, so callbacks still arrive while
// the time scale is 0.
void AdSandbox::Post(double delay, std::function<void()> fn) {
    followCurrentEngine();
    SandboxState& s = state();
    s.queue.push_back({engine::Time::unscaledTimeD + std::max(0.0, delay), s.nextOrder++, std::move(fn)});
}

void AdSandbox::Pump() {
    SandboxState& s = state();
    const double now = engine::Time::unscaledTimeD;
    // Posted in the same frame never run in it: a callback is at least one frame after its call.
    std::vector<Posted> due;
    // Callbacks still waiting move to the front and due ones to the back. At time 5.0, entries due
    // at 4.9, 6.0 and 5.0 leave 6.0 in the queue and the other two are taken out.
    auto it = std::stable_partition(s.queue.begin(), s.queue.end(), [&](const Posted& p) { return p.due > now; });
    std::move(it, s.queue.end(), std::back_inserter(due));
    // The queue is trimmed before any callback runs, because a callback may call Post and change
    // the vector.
    s.queue.erase(it, s.queue.end());
    // Earliest due time first, then posting order, so a slow frame that releases several callbacks
    // still runs them in sequence.
    std::sort(due.begin(), due.end(),
              [](const Posted& a, const Posted& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& p : due)
        if (p.fn) p.fn();
}

std::size_t AdSandbox::PendingCount() { return state().queue.size(); }

void AdSandbox::Call(const std::string& network, const std::string& op, const std::string& arg) {
    // An empty argument is recorded as an empty object, without an "arg" field.
    ServiceJournal::Record(network, op, arg.empty() ? nlohmann::json::object() : nlohmann::json{{"arg", arg}});
}

// A missing preference reads as 0, so ads count as not personalised until the stored value is 1.
bool AdSandbox::Personalised() { return engine::PlayerPrefs::GetInt("ConsentAd", 0) == 1; }

// Drops pending callbacks and forced outcomes. Settings, listeners, ready generations and the
// random generator's position are kept.
void AdSandbox::Reset() {
    SandboxState& s = state();
    s.queue.clear();
    s.forced.clear();
    // Forgetting the engine makes the next Post check for a pump again.
    s.engine = nullptr;
}

}  // namespace services
