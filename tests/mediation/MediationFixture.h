// The ad manager blueprint on the headless engine over the network stand-ins: every network
// answers "no fill" unless a test says otherwise, the configuration orders are set by the test,
// and the log lines, analytics events and stand-in calls are read back in order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "mediation/AdManagerBlueprint.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/HouseAdCalls.h"
#include "mediation/MediationDecisions.h"
#include "services/AdSandbox.h"
#include "services/ServiceJournal.h"
#include "services/TestAdOverlay.h"

namespace mediationtest {

using services::AdKind;
using services::AdOutcome;
using services::AdSandbox;

inline constexpr AdKind kAllKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::Native,
                                       AdKind::Splash};

class MediationFixture : public ::testing::Test {
public:
    void SetUp() override {
        // Build indices 2 and 3 are the house-ad scenes the fallback opens on top.
        engine::SceneManager::SetBuildList({{"Consent", [] {}},
                                            {"Startup", [] {}},
                                            {"HouseGif", [] {}},
                                            {"HouseFullScreen", [] {}},
                                            {"Main_Menu_myown", [] {}}});
        for (const char* n : AdSandbox::kNetworks)
            for (AdKind k : kAllKinds) AdSandbox::Force(n, k, AdOutcome::NoFill);
        ZelAdSdk::CorvixAds::AdmobFill = true;
    }

    // Orders by placement id, as the configuration would give them.
    void setOrder(int mpId, const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i)
            ZelAdSdk::CorvixAds::ni.addata(mpId, names[i], static_cast<int>(i));
    }

    // Creates the ad manager and lets the adapters' start-up loads come back.
    void start() {
        mediation::EnsureAdManager();
        engine_.step(3);
        clearRecords();
    }

    mediation::AdsMainManagerController& manager() { return *mediation::AdsMainManagerController::instance; }

    void clearRecords() {
        engine::Debug::ClearCapture();
        services::ServiceJournal::Clear();
        mediation::MediationDecisions::Clear();
    }

    int logCount(const std::string& line) const {
        auto lines = engine::Debug::CapturedTexts();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : services::ServiceJournal::EntriesOf("flurry"))
            if (e.call == "LogEvent") out.push_back(e.args["name"].get<std::string>());
        return out;
    }
    int eventCount(const std::string& name) const {
        auto ev = events();
        return static_cast<int>(std::count(ev.begin(), ev.end(), name));
    }
    // Stand-in calls of one network with this operation.
    int sdkCount(const std::string& network, const std::string& op, const std::string& kind = "") const {
        int n = 0;
        for (const auto& e : services::ServiceJournal::EntriesOf(network))
            if (e.call == op && (kind.empty() || (e.args.contains("kind") && e.args["kind"] == kind))) ++n;
        return n;
    }
    std::vector<std::string> decisionNetworks() const {
        std::vector<std::string> out;
        for (const auto& d : mediation::MediationDecisions::Last()) out.push_back(d.network);
        return out;
    }

    engine::testing::TestEngine engine_;
};

}  // namespace mediationtest
