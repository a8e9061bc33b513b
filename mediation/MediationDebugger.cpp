/*
 * Builds a text report of the mediation state and shows it on a canvas made for it. Update notes
 * changes of the configuration document, reads the key and the corner taps, and rebuilds the text
 * while the panel is visible. SetVisible creates the panel at its first showing and afterwards
 * switches it on and off. Report gathers its values afresh from other classes' static state and
 * instances; the arrivals list is the one part of it stored here. Of the adapters it asks only
 * whether ads are ready.
 */
#include "mediation/MediationDebugger.h"

#include <cstdio>
#include <sstream>

#include "adsdk/CorvixAds.h"
#include "adsdk/DocumentKind.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "mediation/AdsChartboostController.h"
#include "mediation/AdsFBInterstitialController.h"
#include "mediation/AdsFB_BannerController.h"
#include "mediation/AdsFB_RewardVideoController.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/AdsManagerMainMenu.h"
#include "mediation/AdsStartappAdController.h"
#include "mediation/ApplovinMainMenu.h"
#include "mediation/MediationDecisions.h"
#include "mediation/NetworkTable.h"

namespace mediation {

using ZelAdSdk::CorvixAds;

namespace {

constexpr int kSortingOrder = 31000;  // above the test ads themselves
// Limits the rebuilding of the whole report to about four times a second, however high the frame
// rate.
constexpr double kRefreshSeconds = 0.25;

const char* docName(ZelAdSdk::XML t) {
    switch (t) {
        case ZelAdSdk::XML::Local:
            return "local";
        case ZelAdSdk::XML::AGlobal:
            return "account";
        case ZelAdSdk::XML::Global:
            return "online";
    }
    // Reached only by a value outside the three cases, such as a bad cast, so the report still
    // gets a printable string.
    return "?";
}

std::string secondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f s", s);
    return buf;
}

const char* yes(bool b) { return b ? "1" : "0"; }

struct PlacementName {
    int id;
    const char* name;
};
// The id is what get_adnetworkname is asked with, while the name is only the label printed in the
// report.
constexpr PlacementName kPlacements[] = {
    {0, "SelectionAdOrder"},    {1, "GpAdOrder"},          {2, "ExitAdOrder"},
    {3, "BannerAdOrder"},       {4, "RewardVideoAdOrder"}, {5, "NativeAdOrderLoading"},
    {6, "NativeAdOrderSplash"}, {7, "NativeAdOrderPanal"}, {8, "SplashAdOrder"}};

}  // namespace

void MediationDebugger::Update() {
    // Runs while the overlay is hidden too, so documents that arrived before it was opened are
    // still listed.
    noteDocuments();
    // Key and taps share one flag, so F9 and a third tap in the same frame toggle once, not twice.
    bool toggle = engine::Input::GetKeyDownPastOverlay(engine::KeyCode::F9);
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Vector2 p = engine::Input::mousePosition();
        const double now = engine::Time::unscaledTimeD;
        if (p.x <= kCornerPixels && p.y <= kCornerPixels) {
            // The window slides: taps at 0, 1.0 and 1.4 s toggle the overlay, but with a third at
            // 1.6 s the first is dropped and two remain.
            std::erase_if(taps_, [now](double t) { return now - t > kTapWindowSeconds; });
            taps_.push_back(now);
            if (taps_.size() >= 3) {
                taps_.clear();
                toggle = true;
            }
        } else {
            // A press outside the corner starts the count again, so ordinary play does not add up
            // to a toggle.
            taps_.clear();
        }
    }
    if (toggle) SetVisible(!visible_);
    // Opening the overlay has just refreshed it and set lastRefresh_, so this does not build the
    // report a second time in that frame.
    if (visible_ && engine::Time::unscaledTimeD - lastRefresh_ >= kRefreshSeconds) refresh();
}

void MediationDebugger::OnDestroy() {
    // The panel is a root object kept across scene loads, not a child of this component's object,
    // so it has to be destroyed here.
    if (panel_) engine::Destroy(*panel_);
}

void MediationDebugger::noteDocuments() {
    const auto type = ZelAdSdk::DocumentKind::xmltype;
    // Joins type, entry count and fetch state into one string to compare. A move from 1/5/0 to
    // 1/8/0 adds a line, while equal values add none. The stored signature starts empty, so the
    // first call adds a line.
    const std::string signature = std::to_string(static_cast<int>(type)) + "/" +
                                  std::to_string(CorvixAds::ni.idnetowrk.adnetwork.size()) + "/" +
                                  std::to_string(CorvixAds::isadIDS_loadcounter);
    if (signature == lastSignature_) return;
    lastSignature_ = signature;
    arrivals_.push_back(secondsText(engine::Time::unscaledTimeD) + ": next document " + docName(type) + ", " +
                        std::to_string(CorvixAds::ni.idnetowrk.adnetwork.size()) + " order entries, fetch state " +
                        std::to_string(CorvixAds::isadIDS_loadcounter));
    // Keeps the six newest lines; the seventh pushes out the oldest, which is at the front.
    if (arrivals_.size() > 6) arrivals_.erase(arrivals_.begin());
}

void MediationDebugger::SetVisible(bool on) {
    visible_ = on;
    if (on && !panel_) {
        engine::GameObject* root = engine::GameObject::Create("MediationDebugger");
        root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
        root->AddComponent<engine::UIRect>();
        engine::DontDestroyOnLoad(root);
        engine::GameObject* shade = engine::GameObject::Create("Panel", root);
        shade->AddComponent<engine::UIRect>()->SetStretched({0.01f, 0.01f}, {0.99f, 0.99f});
        auto* img = shade->AddComponent<engine::Image>();
        img->color = {0, 0, 0, 0.82f};
        img->raycastTarget = false;  // read-only: touches pass to the game below
        engine::GameObject* label = engine::GameObject::Create("Text", shade);
        label->AddComponent<engine::UIRect>()->SetStretched({0.01f, 0.01f}, {0.99f, 0.99f});
        auto* t = label->AddComponent<engine::Text>();
        t->fontSize = 13;
        t->color = {0.75f, 1.0f, 0.75f, 1};
        t->raycastTarget = false;
        // Holding the root is enough to switch or destroy the whole overlay, since the shade and
        // the label hang below it.
        panel_ = engine::Ref<engine::GameObject>(root);
        text_ = engine::Ref<engine::Text>(t);
    }
    if (panel_) panel_->SetActive(on);
    // Fills the text at once, so the panel does not open with an old report or none.
    if (on) refresh();
}

void MediationDebugger::refresh() {
    lastRefresh_ = engine::Time::unscaledTimeD;
    if (text_) text_->text = Report();
}

std::string MediationDebugger::Report() const {
    std::ostringstream out;
    out << "MEDIATION (read-only)   t=" << secondsText(engine::Time::unscaledTimeD)
        << "   next document: " << docName(ZelAdSdk::DocumentKind::xmltype) << "\n";
    for (const auto& a : arrivals_) out << "  " << a << "\n";
    out << "RoundRobin " << yes(CorvixAds::Ad_RoundRobin) << "  BannerRR " << yes(CorvixAds::BannerAd_RoundRobin)
        << "  VideoRR " << yes(CorvixAds::VideoAd_RoundRobin) << "  StartApp off " << yes(CorvixAds::AD_DisableStartApp)
        << "  AdmobFill " << yes(CorvixAds::AdmobFill) << "\n";
    const auto& ids = CorvixAds::ni.idnetowrk;
    for (const auto& p : kPlacements) {
        out << "  " << p.name << ": ";
        bool any = false;
        // Stops at the "no_namefound" marker, or after 32 positions if it does not come, so the
        // loop is bounded. A placement with no name at all prints "(empty)".
        for (int pos = 0; pos < 32; ++pos) {
            std::string n = ids.get_adnetworkname(p.id, pos);
            if (n == "no_namefound") break;
            out << (any ? "," : "") << n;
            any = true;
        }
        out << (any ? "" : "(empty)") << "\n";
    }
    // Each controller may be absent, so its instance is tested before use. A missing manager is
    // reported in words, and the other sections are just left out.
    if (auto* m = AdsMainManagerController::instance.get()) {
        out << "count_Network " << m->count_Network << "  max_attempt " << m->max_attempt << "  lastattempt "
            << m->lastattempt << "  countlastattempt " << m->countlastattempt << "  ban_attempt " << m->ban_attempt
            << "\n";
        out << "banners: admob " << yes(m->is_admobbaner) << " fb " << yes(m->is_facebookbaner) << " applovin "
            << yes(m->is_ApLovinbaner) << " unity " << yes(m->is_unitybanner) << " native "
            << yes(m->is_nativebanercheck) << "\n";
    } else {
        out << "no mediation manager\n";
    }
    out << "ready (inter/video):";
    for (const auto& row : NetworkTable()) {
        // StartApp's adapter is not asked here; its flags come from its controller further down.
        if (std::string(row.name) == "startapp") continue;
        AdNetworkAdapter& a = row.adapter();
        out << "  " << row.name << " " << yes(a.interstitialReady()) << "/" << yes(a.rewardedReady());
    }
    out << "\n";
    if (auto* a = AdsManagerMainMenu::instance.get())
        out << "admob: normal " << yes(a->checknormalbanner) << " smart " << yes(a->checksmartbanner) << " big "
            << yes(a->checkbigbanner) << " shown " << yes(a->is_admobban_show) << "\n";
    if (auto* f = AdsFBInterstitialController::instance.get())
        out << "fb inter: selector " << f->fb_idSelector << " check1 " << yes(f->check1) << " check2 " << yes(f->check2)
            << "\n";
    if (auto* s = AdsStartappAdController::instance.get())
        out << "startapp: inter " << yes(s->is_interstAvailable) << " video complete " << yes(s->is_videocomplete)
            << "\n";
    if (auto* l = ApplovinMainMenu::ApplovinMainMenu_ins.get())
        out << "applovin: banner shown " << yes(l->bannershow) << "\n";
    out << "last decisions:\n";
    for (const auto& d : MediationDecisions::Last())
        out << "  " << secondsText(d.time) << "  " << d.placement << "  " << d.network << "  " << d.result << "\n";
    return out.str();
}

}  // namespace mediation
