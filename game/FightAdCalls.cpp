// The requests go to the mediation layer (placement interstitials, the AdMob adapter's banners)
// and to the game's identity (store page); each is also recorded here in the order made.
#include "game/FightAdCalls.h"

#include <algorithm>

#include "adsdk/AGameUtils.h"
#include "mediation/AdCalling.h"
#include "mediation/AdsManagerMainMenu.h"
#include "services/Flurry.h"

namespace game {

namespace {

std::vector<std::string>& record() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace

void FightAdCalls::showAd(const std::string& placement) {
    record().push_back("showAd " + placement);
    mediation::AdCalling::showAd(placement);
}

void FightAdCalls::hide_Big_banner() {
    if (!mediation::AdsManagerMainMenu::big_bannerView) return;
    record().push_back("hide_Big_banner");
    if (auto* admob = mediation::AdsManagerMainMenu::instance.get()) admob->hide_Big_banner();
}

void FightAdCalls::request_smart_banner() {
    record().push_back("request_smart_banner");
    if (auto* admob = mediation::AdsManagerMainMenu::instance.get()) admob->request_smart_banner();
}

void FightAdCalls::rateUsLink() {
    record().push_back("rateUsLink market://details?id=" + ZelAdSdk::AGameUtils::PACKAGE_NAME);
    ZelAdSdk::AGameUtils::rateUsLink();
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
