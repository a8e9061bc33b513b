/*
 * Plays a JSON scenario against the ad mediation code, with sandboxed networks in place of real
 * ones, and prints what happens as one JSON object per line. Runner sets up the engine and the
 * sandbox, applies the configuration documents, creates the ad manager and then carries out the
 * steps, while Trace hooks into the journal, the log and the manager's events to print them in
 * order. Much of this state is static and shared by the whole process, so runs must follow one
 * another and not overlap. Bad scenario content is thrown as ScenarioError and becomes exit status
 * 2 in RunScenario. CheckExpected is a separate step that compares a finished output with an
 * expected one.
 */
#include "tools/adsim/AdSimulator.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <set>
#include <sstream>

#include "adsdk/CorvixAds.h"
#include "adsdk/startup/Corvixlocal.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "mediation/AdCalling.h"
#include "mediation/AdManagerBlueprint.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/HouseAdCalls.h"
#include "mediation/WatchVideoCaller.h"
#include "services/AdSandbox.h"
#include "services/EngineSystems.h"
#include "services/ServiceJournal.h"
#include "services/TestAdOverlay.h"

namespace adsim {

namespace fs = std::filesystem;
using nlohmann::json;
using services::AdKind;
using services::AdSandbox;

namespace {

// The engine is driven by this fixed step and not by the wall clock, so the printed times do not
// depend on how fast the machine is.
constexpr double kFrameSeconds = 1.0 / 60.0;
// 1,048,576 bytes, applied alike to scenarios, their documents and expected outputs.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
// One day, or 86400 seconds. It bounds the work of a single step: at 60 frames a second this is
// already 5,184,000 frames.
constexpr double kMaxAdvanceSeconds = 24 * 3600;

// Not derived from std::exception, so RunScenario can catch it on its own and print the message as
// it stands.
struct ScenarioError {
    std::string message;
};

std::string readFile(const fs::path& path) {
    std::error_code ec;
    // Asking for the size first refuses a missing or oversized file before any of it is loaded.
    auto size = fs::file_size(path, ec);
    if (ec) throw ScenarioError{"cannot read " + path.string()};
    if (size > kMaxFileBytes) throw ScenarioError{path.string() + " is over 1 MiB"};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Copying an empty file sets the fail bit on `text`, not on `in`, so an empty file comes back
    // as an empty string while a failed open is an error.
    if (!in) throw ScenarioError{"cannot read " + path.string()};
    return text.str();
}

// Rounds to milliseconds, so one frame (0.016666...) prints as 0.017 and accumulated rounding
// noise stays out of lines that are compared as text.
double round3(double t) { return std::round(t * 1000.0) / 1000.0; }

// Typed reads of a scenario's fields: a field of the wrong type is the scenario's error, named.
std::string textField(const json& object, const char* key, const std::string& fallback, const std::string& where) {
    // Only an absent key takes the fallback; an explicit null is present and is refused as not
    // being text.
    if (!object.contains(key)) return fallback;
    if (!object[key].is_string()) throw ScenarioError{where + "\"" + key + "\" must be text"};
    return object[key].get<std::string>();
}

bool flagField(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) return false;
    if (!object[key].is_boolean()) throw ScenarioError{where + "\"" + key + "\" must be true or false"};
    return object[key].get<bool>();
}

// A document named by the scenario, which must lie inside the scenario's folder: no absolute path,
// no way out through ".." or a link.
fs::path documentPath(const fs::path& scenarioFile, const std::string& name) {
    const fs::path relative(name);
    if (name.empty() || relative.is_absolute())
        throw ScenarioError{"document \"" + name + "\" must be a path relative to the scenario's folder"};
    std::error_code ec;
    // Links are resolved in the folder as well as in the target, so that both paths have the same
    // form when they are compared below.
    const fs::path folder = fs::canonical(fs::absolute(scenarioFile, ec).parent_path(), ec);
    if (ec) throw ScenarioError{"cannot resolve the scenario's folder: " + ec.message()};
    // canonical requires the path to exist, so a missing document is reported here.
    const fs::path target = fs::canonical(folder / relative, ec);
    if (ec) throw ScenarioError{"cannot read document \"" + name + "\": " + ec.message()};
    // With folder /s, the target /s/docs/a.xml gives "docs/a.xml", while /other/a.xml gives
    // "../other/a.xml" and is refused by its first part. A purely textual comparison is enough
    // because both paths are already resolved.
    const fs::path inside = target.lexically_relative(folder);
    if (inside.empty() || *inside.begin() == "..")
        throw ScenarioError{"document \"" + name + "\" is outside the scenario's folder"};
    return target;
}

// The process id keeps simulators running at the same time out of each other's preferences.
fs::path scratchDir() { return fs::temp_directory_path() / ("ringside-adsim-" + std::to_string(::getpid())); }

// The preferences database lies in the scratch folder, so it is closed before the folder is
// removed. Removal errors are swallowed: this also runs while another error is being reported.
void cleanUp() {
    engine::PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(scratchDir(), ec);
}

// Prints the run as it happens: log lines and journal entries in the order they were made.
class Trace {
public:
    explicit Trace(std::ostream& out) : out_(out) {}
    // The hooks capture `this`, so they must not outlive the object. stop() clears them on the
    // normal path; the destructor covers a run that ends in an exception.
    ~Trace() {
        services::ServiceJournal::onRecord = nullptr;
        mediation::AdsMainManagerController::videocomplete.observer = nullptr;
        mediation::AdsMainManagerController::crossbtn.observer = nullptr;
    }

    void start() {
        // Pending log lines are printed before the entry itself, because they were made before it.
        services::ServiceJournal::onRecord = [this](const services::JournalEntry& e) {
            flushLog();
            entry(e);
        };
        mediation::AdsMainManagerController::videocomplete.observer = [this] { raised("videocomplete"); };
        mediation::AdsMainManagerController::crossbtn.observer = [this] { raised("crossbtn"); };
    }
    void stop() {
        flushLog();
        services::ServiceJournal::onRecord = nullptr;
        mediation::AdsMainManagerController::videocomplete.observer = nullptr;
        mediation::AdsMainManagerController::crossbtn.observer = nullptr;
    }

    void flushLog() {
        // The captured list keeps growing and `logged_` remembers how far it has been printed, so
        // this can be called at any point without repeating a line.
        const auto& lines = engine::Debug::Captured();
        for (; logged_ < lines.size(); ++logged_) print({{"t", now()}, {"log", lines[logged_].text}});
    }

    // House-ad scenes opened on top of the running one and closed again.
    void scenes() {
        std::map<int, int> open;  // handle -> build index
        // Scenes are compared by handle, not by build index, so a scene that is closed and opened
        // again between two calls can show as an unload and a load.
        for (const auto& s : engine::SceneManager::loadedScenes()) open[s.handle] = s.buildIndex;
        // The first call only records what is already loaded; without `first_` the starting scenes
        // would be printed as additive loads.
        for (const auto& [handle, index] : open)
            if (!scenes_.count(handle) && !first_) print({{"t", now()}, {"scene", "load_additive"}, {"index", index}});
        // A closed scene can no longer be asked for its build index, which is why the index is
        // kept along with the handle.
        for (const auto& [handle, index] : scenes_)
            if (!open.count(handle)) print({{"t", now()}, {"scene", "unload"}, {"index", index}});
        scenes_ = std::move(open);
        first_ = false;
    }

    // ordered_json keeps the keys in the order they are written, which matters because lines are
    // compared as whole text. Invalid UTF-8 is replaced, where the default handler would throw.
    void print(const nlohmann::ordered_json& j) {
        out_ << j.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
    }

private:
    static double now() { return round3(engine::Time::unscaledTimeD); }

    void raised(const char* name) {
        flushLog();
        print({{"t", now()}, {"raised", name}});
    }

    // Decides which journal entries become output: event names for the two analytics services, and
    // every call for the sandbox's ad networks. Entries of other services are dropped.
    void entry(const services::JournalEntry& e) {
        if (e.service == "flurry") {
            if (e.call == "LogEvent")
                print({{"t", now()}, {"analytics", "flurry"}, {"event", e.args.value("name", "")}});
            return;
        }
        if (e.service == "facebook") {
            if (e.call == "LogAppEvent")
                print({{"t", now()}, {"analytics", "facebook"}, {"event", e.args.value("name", "")}});
            return;
        }
        static const std::set<std::string> networks(std::begin(AdSandbox::kNetworks), std::end(AdSandbox::kNetworks));
        if (!networks.count(e.service)) return;
        print({{"t", now()}, {"sdk", e.service}, {"op", e.call}, {"arg", argText(e.args)}});
    }

    // Flattens a call's arguments to one text. A textual "arg" stands alone; otherwise the pairs
    // are joined in key order, so {"unit": "u1", "kind": "banner"} becomes "kind=banner unit=u1".
    // Strings lose their quotes, other values are printed as JSON.
    static std::string argText(const json& args) {
        if (args.contains("arg") && args["arg"].is_string()) return args["arg"].get<std::string>();
        std::string out;
        for (const auto& [k, v] : args.items()) {
            if (!out.empty()) out += ' ';
            out += k + "=" + (v.is_string() ? v.get<std::string>() : v.dump());
        }
        return out;
    }

    std::ostream& out_;
    std::size_t logged_ = 0;
    std::map<int, int> scenes_;
    bool first_ = true;
};

// The house GIF or picture on top closes as its close button would: its scene goes and the
// screens hear of it.
void closeHouseAd() {
    for (const auto& scene : engine::SceneManager::loadedScenes()) {
        // 2 and 3 are the places of HouseGif and HouseFullScreen in the build list that setUpWorld
        // sets, so the two must change together.
        if (scene.buildIndex != 2 && scene.buildIndex != 3) continue;
        engine::SceneManager::UnloadScene(scene.buildIndex);
        mediation::AdsMainManagerController::raise_fullinster_crossbtn_Event();
        // Leaves at once, since unloading may change the list being walked; one call closes one
        // scene at most.
        return;
    }
}

// Holds one run. The constructor only stores its arguments; the work, and the errors, come from
// run().
class Runner {
public:
    Runner(const fs::path& file, std::ostream& out) : file_(file), trace_(out) {}

    void run() {
        // Parsing without exceptions turns bad JSON into a discarded value, so the message below
        // can name the file.
        const json scenario = json::parse(readFile(file_), nullptr, false);
        if (scenario.is_discarded() || !scenario.is_object())
            throw ScenarioError{file_.string() + " is not a JSON object"};
        // Comes before the engine is built, because it resets the application state and opens the
        // preferences that later parts find in place.
        setUpWorld(scenario);
        // Lives until run() returns or throws; frames() reaches it through Engine::current(), so
        // no frame can be run before this line.
        engine::Engine engine;
        services::AddEngineSystems(engine);
        // Hooked up before the documents and the manager, so that what these two journal is part
        // of the output. Log lines captured since setUpWorld appear at the first flush.
        trace_.start();
        // The documents are applied first, so the manager starts with the scenario's configuration
        // already in place.
        applyDocuments(scenario);
        mediation::EnsureAdManager();
        // The adapters wake and start; what is ready now has arrived one frame later.
        frames(2);
        if (scenario.contains("steps")) {
            if (!scenario["steps"].is_array()) throw ScenarioError{"\"steps\" must be a list"};
            for (const auto& step : scenario["steps"]) runStep(step);
        }
        trace_.flushLog();
        // With the hooks gone, nothing can follow the state line, which is the last line of a
        // complete run.
        trace_.stop();
        trace_.print(nlohmann::ordered_json{{"state", state()}});
    }

private:
    // Puts the static state of engine and sandbox into a known condition: scratch preferences,
    // captured log, scene list, platform, seed, ad outcomes and house-ad routes. Fields the
    // scenario leaves out get fixed defaults, so a short scenario is still fully determined.
    void setUpWorld(const json& s) {
        engine::Application::ResetForTests();
        engine::Application::hasDisplay = false;
        const fs::path dir = scratchDir();
        fs::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir.string());
        engine::PlayerPrefs::Open((dir / "prefs.sqlite").string());
        engine::Debug::Configure(false);
        engine::Debug::StartCapture();
        // A scene's build index is its position here: Consent is 0, HouseGif 2, HouseFullScreen 3.
        // The builders are empty, so loading one of these scenes creates no objects.
        engine::SceneManager::SetBuildList({{"Consent", [] {}},
                                            {"Startup", [] {}},
                                            {"HouseGif", [] {}},
                                            {"HouseFullScreen", [] {}},
                                            {"Main_Menu_myown", [] {}}});
        const std::string platform = textField(s, "platform", "android", "");
        if (platform == "android")
            engine::Application::platform = engine::RuntimePlatform::Android;
        else if (platform == "desktop")
            engine::Application::platform = engine::RuntimePlatform::LinuxPlayer;
        else
            throw ScenarioError{"\"platform\" is \"android\" or \"desktop\", not \"" + platform + "\""};
        std::uint64_t seed = 0;
        if (s.contains("seed")) {
            // The unsigned test turns away negative numbers and fractions, and the upper limit
            // makes the cast to 32 bits below lossless.
            if (!s["seed"].is_number_unsigned() || s["seed"].get<std::uint64_t>() > 0xffffffffull)
                throw ScenarioError{"\"seed\" is a whole number from 0 to 4294967295"};
            seed = s["seed"].get<std::uint64_t>();
        }
        // One seed starts both generators, the sandbox's and the engine's; left out, it is 0, so
        // even then a run is repeatable.
        AdSandbox::Seed(seed);
        engine::Random::InitState(static_cast<std::uint32_t>(seed));

        // What the scenario leaves out does not fill; shown ads stay until a step closes them.
        for (const char* n : AdSandbox::kNetworks)
            for (int k = 0; k <= static_cast<int>(AdKind::Splash); ++k) {
                // The loop runs from 0 through Splash, so a kind numbered after Splash would keep
                // the sandbox's own settings.
                auto kind = static_cast<AdKind>(k);
                AdSandbox::Force(n, kind, services::AdOutcome::NoFill);
                // The settings are read, changed and written back, so everything but autoClose
                // stays as it was.
                auto settings = AdSandbox::Settings(n, kind);
                settings.autoClose = 0;
                AdSandbox::SetSettings(n, kind, settings);
            }
        if (s.contains("networks")) {
            if (!s["networks"].is_object()) throw ScenarioError{"\"networks\" must be an object"};
            // Runs after the loop above, so the outcomes named by the scenario override the
            // general no-fill.
            for (const auto& [network, kinds] : s["networks"].items()) {
                if (!kinds.is_object()) throw ScenarioError{"networks/" + network + " must be an object"};
                for (const auto& [kind, st] : kinds.items()) force(network, kind, st);
            }
        }
        const json house = s.contains("houseads") ? s["houseads"] : json::object();
        if (!house.is_object()) throw ScenarioError{"\"houseads\" must be an object"};
        const bool gif = flagField(house, "gifCached", "houseads/");
        const bool full = flagField(house, "fullFirstAvailable", "houseads/");
        // The flags are captured by value, because the routes are called long after this function
        // has returned.
        mediation::HouseAdCalls::SetRoutes(
            {.GifCached = [gif] { return gif; }, .FullFirstAvailable = [full] { return full; }, .BigBannerFailed = {}});
    }

    // Serves both the "networks" section and the "set" step, so the two accept the same names and
    // give the same errors.
    static void force(const std::string& network, const std::string& kind, const json& state) {
        static const std::set<std::string> networks(std::begin(AdSandbox::kNetworks), std::end(AdSandbox::kNetworks));
        if (!networks.count(network)) throw ScenarioError{"unknown network \"" + network + "\""};
        auto k = services::AdKindFromString(kind);
        if (!k) throw ScenarioError{"unknown ad kind \"" + kind + "\""};
        // A state that is not text, including the null passed for a missing one, ends up as the
        // error below.
        auto o = state.is_string() ? services::AdOutcomeFromString(state.get<std::string>()) : std::nullopt;
        if (!o) throw ScenarioError{network + "/" + kind + ": state is \"ready\", \"fill\" or \"nofill\""};
        AdSandbox::Force(network, *k, *o);
    }

    void applyDocuments(const json& s) {
        if (!s.contains("documents")) return;
        if (!s["documents"].is_array() || s["documents"].size() > 3)
            throw ScenarioError{"\"documents\" is a list of up to three paths (local, account, online)"};
        // All documents are read before the first is applied, so an unreadable one stops the run
        // before any configuration has changed.
        std::vector<std::string> texts;
        for (const auto& d : s["documents"]) {
            if (!d.is_string()) throw ScenarioError{"a document path must be text"};
            texts.push_back(readFile(documentPath(file_, d.get<std::string>())));
        }
        // As the start-up applies them: the shipped document, then each fetched one as it arrives.
        ZelAdSdk::Corvixlocal::xmltype = ZelAdSdk::XML::Local;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            ZelAdSdk::ParseResult r;
            if (i == 0) {
                r = ZelAdSdk::CorvixAds::temp_parsingxml(texts[i]);
            } else {
                ZelAdSdk::CorvixAds::isadIDS_loadcounter = 2;
                r = ZelAdSdk::CorvixAds::setDataObj(texts[i]);
            }
            // Documents are counted from 1 in the message, so the first in the list is "document
            // 1".
            if (!r.ok()) throw ScenarioError{"document " + std::to_string(i + 1) + ": " + r.error};
        }
    }

    // Looks at the log and the scenes after each frame, not once at the end, so that each line
    // carries the time of its own frame and a scene that stays open for a few frames is still
    // seen.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::current().RunFrame(kFrameSeconds);
            trace_.flushLog();
            trace_.scenes();
        }
    }
    void advance(double seconds) {
        // Whole frames are run until the end is reached, so 0.02 seconds takes two frames. The
        // small tolerance in the loop absorbs the rounding of repeated 1/60 steps, which could
        // otherwise cost an extra frame.
        const double end = engine::Time::unscaledTimeD + seconds;
        while (engine::Time::unscaledTimeD + 1e-9 < end) frames(1);
    }

    mediation::AdsMainManagerController& manager() {
        // Looked up afresh on each use, because the manager is an engine object that can go away
        // during the run; that is then an error with a message and not a null access.
        auto* m = mediation::AdsMainManagerController::instance.get();
        if (!m) throw ScenarioError{"the ad manager is gone"};
        return *m;
    }

    void call(const std::string& name) {
        using M = mediation::AdsMainManagerController;
        // The table is the complete list of names a "call" step accepts. The last two entries are
        // static functions and ignore the object, but the step still requires a living manager.
        static const std::map<std::string, std::function<void(M&)>> ops = {
            {"Load_Instertitial", [](M& m) { m.Load_Instertitial(); }},
            {"Load_Instertitial_Selection_Ad", [](M& m) { m.Load_Instertitial_Selection_Ad(); }},
            {"Load_Instertitial_GP_Ad", [](M& m) { m.Load_Instertitial_GP_Ad(); }},
            {"Load_Splash_Ad", [](M& m) { m.Load_Splash_Ad(); }},
            {"Load_BuitinInstertitial_real", [](M& m) { m.Load_BuitinInstertitial_real(); }},
            {"loadReward_VideoAd", [](M& m) { m.loadReward_VideoAd(); }},
            {"Load_RewardedVideoAd", [](M& m) { m.Load_RewardedVideoAd(); }},
            {"Request_RewardedVideoAd", [](M& m) { m.Request_RewardedVideoAd(); }},
            {"Load_BuiltinVideo", [](M& m) { m.Load_BuiltinVideo(); }},
            {"Load_Banner_Ad", [](M& m) { m.Load_Banner_Ad(); }},
            {"Load_Buitin_Banner", [](M& m) { m.Load_Buitin_Banner(); }},
            {"hide_Banner", [](M& m) { m.hide_Banner(); }},
            {"removeall_rewardevent", [](M&) { M::removeall_rewardevent(); }},
            {"raise_fullinster_crossbtn_Event", [](M&) { M::raise_fullinster_crossbtn_Event(); }},
        };
        auto it = ops.find(name);
        if (it == ops.end()) throw ScenarioError{"unknown manager operation \"" + name + "\""};
        it->second(manager());
    }

    // Carries out one step. The value's type is part of each branch's condition, so a known key
    // with the wrong kind of value, such as {"advance": "5"}, falls through to the "not
    // understood" error.
    void runStep(const json& step) {
        if (!step.is_object() || step.size() != 1) throw ScenarioError{"each step is an object with one key"};
        // Key and value read from the step itself: an items() view would be gone by the next line.
        const std::string key = step.begin().key();
        const json& v = step.begin().value();
        if (key == "call" && v.is_string()) {
            call(v.get<std::string>());
        } else if (key == "showAd" && v.is_string()) {
            mediation::AdCalling::showAd(v.get<std::string>());
        } else if (key == "showvideo") {
            // The button object is made at the first "showvideo" and reused by later ones, so
            // state it keeps carries over between them.
            if (!button_) {
                button_ = engine::Ref<mediation::WatchVideoCaller>(
                    engine::GameObject::Create("WatchVideo")->AddComponent<mediation::WatchVideoCaller>());
            }
            button_->showvideo();
        } else if (key == "advance" && v.is_number()) {
            const double s = v.get<double>();
            // Both ends are allowed; advancing by 0 runs no frame.
            if (!(s >= 0 && s <= kMaxAdvanceSeconds)) throw ScenarioError{"\"advance\" takes 0 to 86400 seconds"};
            advance(s);
        } else if (key == "timeScale" && v.is_number()) {
            const double x = v.get<double>();
            if (!(x >= 0 && x <= 100)) throw ScenarioError{"\"timeScale\" takes 0 to 100"};
            // Affects scaled time only: advance() measures unscaled time, so its length does not
            // change with this value.
            engine::Time::timeScale = static_cast<float>(x);
        } else if (key == "set" && v.is_object()) {
            force(textField(v, "network", "", "set/"), textField(v, "kind", "", "set/"),
                  v.contains("state") ? v["state"] : json());
        } else if (key == "close" || key == "skip") {
            // A sandbox ad on screen takes precedence; a house ad is closed only if there was
            // none. With neither open the step does nothing.
            if (!services::TestAdOverlay::CloseTop()) closeHouseAd();
        } else if (key == "finish") {
            // Watch the top rewarded video to its end, then close it.
            if (services::TestAdOverlay::IsOpen()) {
                // The remaining time has to pass in frames first, so that the ad is closed after
                // its end and not in the middle.
                advance(services::TestAdOverlay::TopRemaining());
                services::TestAdOverlay::CloseTop();
            }
        } else {
            throw ScenarioError{"step \"" + key + "\" is not understood: " + step.dump()};
        }
        // Some steps run no frame, and their log lines would otherwise be printed only with the
        // next one. Scene changes are not looked at here: they show after the next frame.
        trace_.flushLog();
    }

    // The manager's counters and flags in a fixed key order, so that the closing line can be
    // compared as text.
    nlohmann::ordered_json state() {
        auto& m = manager();
        return {{"total_AdNetwork", m.total_AdNetwork},
                {"count_Network", m.count_Network},
                {"max_attempt", m.max_attempt},
                {"total_attempt", m.total_attempt},
                {"lastattempt", m.lastattempt},
                {"countlastattempt", m.countlastattempt},
                {"lasttotalattempt", m.lasttotalattempt},
                {"is_admobbaner", m.is_admobbaner},
                {"is_facebookbaner", m.is_facebookbaner},
                {"is_ApLovinbaner", m.is_ApLovinbaner},
                {"is_unitybanner", m.is_unitybanner},
                {"is_nativebanercheck", m.is_nativebanercheck},
                {"ban_attempt", m.ban_attempt}};
    }

    // Also the anchor for the scenario's documents, which are looked up relative to this file's
    // folder.
    fs::path file_;
    Trace trace_;
    engine::Ref<mediation::WatchVideoCaller> button_;
};

}  // namespace

int RunScenario(const fs::path& scenarioFile, std::ostream& out, std::ostream& err) {
    try {
        // The Runner is a temporary: it is destroyed, hooks and button included, before any
        // cleanUp below runs, whether run() returns or throws. Lines already printed to `out` stay
        // there after an error.
        Runner(scenarioFile, out).run();
    } catch (const ScenarioError& e) {
        cleanUp();
        err << "adsim: " << e.message << '\n';
        return 2;
    } catch (const std::exception& e) {
        // Whatever else a scenario's content trips is still the scenario's error, and the scratch
        // folder goes either way.
        cleanUp();
        err << "adsim: the scenario cannot be run: " << e.what() << '\n';
        return 2;
    }
    cleanUp();
    return 0;
}

// Checks that the expected lines occur in the output in the same order, with other lines allowed
// in between. Returns 0 when all are found, 1 at the first one missing and 2 when the expected
// file cannot be read.
int CheckExpected(const std::string& output, const fs::path& expectedFile, std::ostream& err) {
    std::string expected;
    try {
        expected = readFile(expectedFile);
    } catch (const ScenarioError& e) {
        err << "adsim: " << e.message << '\n';
        return 2;
    }
    std::istringstream want(expected), got(output);
    std::string line, have;
    int number = 0;
    while (std::getline(want, line)) {
        ++number;
        // Blank lines are not searched for but are counted, so the number in the message matches
        // the line in the expected file.
        if (line.empty()) continue;
        bool found = false;
        // The search goes on from where the last match ended and never rewinds. For output A, B, C
        // the expectation A, C passes and C, A fails; a line expected twice must also be printed
        // twice.
        while (std::getline(got, have))
            if (have == line) {
                found = true;
                break;
            }
        if (!found) {
            err << "adsim: expected line " << number << " of " << expectedFile.string() << " not found in order:\n"
                << line << '\n';
            // Stops at the first miss, because the search has by then used up the rest of the
            // output and later lines could not be judged.
            return 1;
        }
    }
    return 0;
}

std::string OperationsHelp() {
    // A raw literal, so the quotes, parentheses and line breaks inside are printed just as they
    // are typed. The list is kept by hand: nothing ties it to the operations the sandbox really
    // journals.
    return R"(Stand-in operations ("op" of the "sdk" lines; every call that shows an ad has "show" in its name):
  all networks  load (kind, unit, personalised), loaded / failed (the load result), closed (a full-screen ad
                closed; completed = watched to the end)
  admob         banner_create, banner_show, banner_hide, banner_destroy, interstitial_create,
                interstitial_show, interstitial_destroy, rewarded_isLoaded, rewarded_show, rewarded_load_ignored
  fb            banner_create, banner_register, banner_show, banner_dispose, banner_click,
                interstitial_create, interstitial_register, interstitial_show, interstitial_dispose,
                rewarded_create, rewarded_register, rewarded_show, rewarded_dispose
  unityads      isSupported, initialize, isReady, getPlacementContent, show, banner_initialize,
                banner_isReady, banner_load, banner_show, banner_hide
  chartboost    createWithAppId, setAutoCacheAds, hasInterstitial, cacheInterstitial, showInterstitial,
                hasRewardedVideo, cacheRewardedVideo, showRewardedVideo, didCompleteRewardedVideo
  startapp      setVideoListener, showAd, showSplash
  ironsource    reportAppStarted, setClientSideCallbacks, getAdvertiserId, validateIntegration, setUserId,
                init, onApplicationPause, isInterstitialReady, loadInterstitial, showInterstitial,
                isRewardedVideoAvailable, showRewardedVideo
  applovin      setSdkKey, initializeSdk, setTestAdsEnabled, setUnityAdListener, setRewardedVideoUsername,
                preloadInterstitial, hasPreloadedInterstitial, showInterstitial, loadIncentInterstitial,
                isIncentReady, showRewardedInterstitial, showAd (banner), hideAd, event (a text to the game)
)";
}

}  // namespace adsim
