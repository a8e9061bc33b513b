// Until the mediation layer is part of the build, interstitial and banner requests go nowhere
// but the record and the log; the store link and the analytics event are real calls already.
#include "game/FightAdCalls.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "services/Flurry.h"

namespace game {

namespace {

std::vector<std::string>& record() {
    static std::vector<std::string> calls;
    return calls;
}

// No large banner can be up while no ad network is linked.
bool bigBannerShown() { return false; }

}  // namespace

void FightAdCalls::showAd(const std::string& placement) {
    record().push_back("showAd " + placement);
    engine::Debug::Log("ad request: " + placement);
}

void FightAdCalls::hide_Big_banner() {
    if (!bigBannerShown()) return;
    record().push_back("hide_Big_banner");
}

void FightAdCalls::request_smart_banner() {
    record().push_back("request_smart_banner");
    engine::Debug::Log("ad request: smart banner");
}

void FightAdCalls::rateUsLink() {
    std::string url = "market://details?id=" + engine::Application::identifier;
    record().push_back("rateUsLink " + url);
    engine::Application::OpenURL(url);
}

void FightAdCalls::FlurryEvent(const std::string& name) {
    record().push_back("Flurry " + name);
    services::Flurry::LogEvent(name);
}

const std::vector<std::string>& FightAdCalls::calls() { return record(); }

int FightAdCalls::countOf(const std::string& call) {
    return static_cast<int>(std::count(record().begin(), record().end(), call));
}

void FightAdCalls::ClearCalls() { record().clear(); }

}  // namespace game
