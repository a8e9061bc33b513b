// Each call is recorded first, then handed to its route when the app has wired one.
#include "game/FightAdCalls.h"

#include <algorithm>

#include "services/Flurry.h"

namespace game {

namespace {

// Funnels the screens' outgoing calls through one process-wide list and one set of callbacks, both
// function-local statics built on first use, so even an early call finds them ready. A call's text
// is appended before its route runs. Hiding the large banner first asks bigBannerShown and leaves
// no record unless that is wired and answers true. Flurry events use no route and go straight to
// the service.
std::vector<std::string>& record() {
    static std::vector<std::string> calls;
    return calls;
}

FightAdCalls::Routes& routes() {
    static FightAdCalls::Routes r;
    return r;
}

}  // namespace

// Replaces the whole set, so an entry left empty in r unwires that call.
void FightAdCalls::SetRoutes(Routes r) { routes() = std::move(r); }

void FightAdCalls::showAd(const std::string& placement) {
    record().push_back("showAd " + placement);
    if (routes().showAd) routes().showAd(placement);
}

void FightAdCalls::hide_Big_banner() {
    if (!routes().bigBannerShown || !routes().bigBannerShown()) return;
    record().push_back("hide_Big_banner");
    if (routes().hide_Big_banner) routes().hide_Big_banner();
}

void FightAdCalls::request_smart_banner() {
    record().push_back("request_smart_banner");
    if (routes().request_smart_banner) routes().request_smart_banner();
}

void FightAdCalls::rateUsLink() {
    record().push_back("rateUsLink");
    if (routes().rateUsLink) routes().rateUsLink();
}

void FightAdCalls::FlurryEvent(const std::string& name) {
    record().push_back("Flurry " + name);
    services::Flurry::LogEvent(name);
}

const std::vector<std::string>& FightAdCalls::calls() { return record(); }

// Matches the full recorded text: "showAd selection" is counted, "showAd" alone is not.
int FightAdCalls::countOf(const std::string& call) {
    return static_cast<int>(std::count(record().begin(), record().end(), call));
}

void FightAdCalls::ClearCalls() { record().clear(); }

}  // namespace game
