/*
 * Keeps the test ads that are on show and draws them on a canvas of its own. One shared state
 * holds a stack of full-screen ads, whose last entry is the top one, and a map of banners by id.
 * Opening an ad pushes an entry and tells the shown listeners; the close button and the headless
 * timer in Tick both end in CloseTop, which pops the entry and reports the outcome. Without an
 * engine the same records, callbacks and listeners work, but no objects are built. Times are
 * unscaled seconds.
 */
#include "services/TestAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "services/ServiceJournal.h"

namespace services {

namespace {

// Above every screen of the game, as an ad activity is above the game's view.
constexpr int kOverlaySortingOrder = 30000;

// One open full-screen ad. autoClose is the sandbox setting as it was at opening, and zero or less
// turns self-closing off. view stays empty when the ad was opened without an engine, and countdown
// is set for rewarded ads only.
struct FullScreen {
    TestAdOverlay::Id id;
    std::string network;
    AdKind kind;
    double openedAt;
    double autoClose;
    std::function<void(bool)> closed;
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::Text> countdown;
};

struct Banner {
    std::string network;
    BannerFrame frame;
    engine::Ref<engine::GameObject> view;
};

struct OverlayState {
    // Shared by full-screen ads and banners, so an id never means one of each. Reset leaves it
    // running, so later ids differ from earlier ones.
    TestAdOverlay::Id nextId = 1;
    std::vector<FullScreen> stack;
    std::map<TestAdOverlay::Id, Banner> banners;
    std::vector<std::function<void(const std::string&, AdKind)>> shownListeners;
    std::vector<std::function<void(const std::string&, AdKind)>> closedListeners;
    engine::Ref<engine::GameObject> root;
};

OverlayState& state() {
    static OverlayState s;
    return s;
}

// Maps the short network key used in calls and the journal to the name on the ad; an unlisted key
// reads "Ad network".
const char* displayName(const std::string& network) {
    static const std::map<std::string, const char*> names = {
        {"admob", "AdMob"},       {"fb", "Audience Network"},   {"unityads", "Unity Ads"}, {"chartboost", "Chartboost"},
        {"startapp", "StartApp"}, {"ironsource", "ironSource"}, {"applovin", "AppLovin"}};
    auto it = names.find(network);
    return it == names.end() ? "Ad network" : it->second;
}

const char* kindTitle(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "Banner";
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded video";
        case AdKind::Native:
            return "Native ad";
        case AdKind::Splash:
            return "Splash ad";
    }
    return "Ad";
}

// Colours per network, so a screenshot tells at a glance who filled.
engine::Color networkColor(const std::string& network) {
    static const std::map<std::string, engine::Color> colors = {
        {"admob", {0.20f, 0.55f, 0.95f, 1}},    {"fb", {0.25f, 0.35f, 0.75f, 1}},
        {"unityads", {0.15f, 0.15f, 0.15f, 1}}, {"chartboost", {0.35f, 0.65f, 0.25f, 1}},
        {"startapp", {0.95f, 0.55f, 0.10f, 1}}, {"ironsource", {0.55f, 0.20f, 0.70f, 1}},
        {"applovin", {0.10f, 0.60f, 0.60f, 1}}};
    auto it = colors.find(network);
    return it == colors.end() ? engine::Color::gray() : it->second;
}

bool hasEngine() { return engine::Engine::exists(); }

// The canvas object all test ads hang under, made on first use and then kept in the state, so ads
// and banners share one sorting order.
engine::GameObject* root() {
    OverlayState& s = state();
    if (!s.root) {
        engine::GameObject* go = engine::GameObject::Create("TestAdOverlay");
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->sortingOrder = kOverlaySortingOrder;
        go->AddComponent<engine::UIRect>();
        engine::DontDestroyOnLoad(go);
        s.root = engine::Ref<engine::GameObject>(go);
    }
    return s.root.get();
}

// Adds a label whose anchors are fractions of the parent's rectangle: {0, 0.3} to {1, 0.45} is a
// full-width band starting 30% up.
engine::Text* addText(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                      engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::TextAnchor align) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::UIRect>()->SetStretched(anchorMin, anchorMax);
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = engine::Color::white();
    // Labels take no touches; otherwise the "X", which covers the whole close button, would get
    // the press in its place.
    t->raycastTarget = false;
    return t;
}

// Builds the panel under the shared root and stores view and countdown in the entry, which is why
// it runs before the entry is moved onto the stack.
void buildFullScreen(FullScreen& ad) {
    engine::GameObject* panel = engine::GameObject::Create("TestAd_" + ad.network, root());
    panel->AddComponent<engine::UIRect>()->SetStretched();
    auto* shade = panel->AddComponent<engine::Image>();
    shade->color = {0.05f, 0.05f, 0.08f, 1.0f};  // opaque, and catches every touch below the ad
    // Keys and the game's own reads of the pointer do not reach the game either.
    panel->AddComponent<engine::InputCapture>();

    engine::GameObject* card = engine::GameObject::Create("Card", panel);
    card->AddComponent<engine::UIRect>()->SetStretched({0.12f, 0.14f}, {0.88f, 0.86f});
    card->AddComponent<engine::Image>()->color = networkColor(ad.network);

    addText(card, "Badge", "TEST AD", 22, {0.04f, 0.84f}, {0.5f, 0.97f}, engine::TextAnchor::UpperLeft);
    addText(card, "Network", displayName(ad.network), 64, {0.0f, 0.45f}, {1.0f, 0.75f},
            engine::TextAnchor::MiddleCenter);
    addText(card, "Kind", kindTitle(ad.kind), 36, {0.0f, 0.3f}, {1.0f, 0.45f}, engine::TextAnchor::MiddleCenter);
    if (ad.kind == AdKind::Rewarded)
        ad.countdown = engine::Ref<engine::Text>(
            addText(card, "Countdown", "", 28, {0.0f, 0.08f}, {1.0f, 0.25f}, engine::TextAnchor::MiddleCenter));

    engine::GameObject* close = engine::GameObject::Create("CloseButton", panel);
    // The position is that of the centre, so the 72-unit button spans 24 to 96 canvas units from
    // the top and right edges.
    close->AddComponent<engine::UIRect>()->SetAnchored({1, 1}, {72, 72}, {-60, -60});
    close->AddComponent<engine::Image>()->color = {0.9f, 0.9f, 0.9f, 1};
    auto* button = close->AddComponent<engine::Button>();
    // Captures no id: a press closes whichever ad is last on the stack at that moment.
    button->onClick.AddListener([] { TestAdOverlay::CloseTop(); });
    auto* x = addText(close, "X", "X", 40, {0, 0}, {1, 1}, engine::TextAnchor::MiddleCenter);
    x->color = engine::Color::black();
    ad.view = engine::Ref<engine::GameObject>(panel);
}

void notifyShown(const std::string& network, AdKind kind) {
    // Iterates over a copy, because a listener may add another one and make the original vector
    // reallocate. The newcomer first hears of the next ad.
    auto listeners = state().shownListeners;
    for (auto& l : listeners) l(network, kind);
}

void updateCountdown(FullScreen& ad) {
    if (!ad.countdown) return;
    // Rounds up so that the text never shows 0 s while time is left: 2.3 s after opening, 2.7 s
    // remain and it reads "Reward in 3 s".
    double left = std::max(0.0, TestAdOverlay::kRewardedSeconds - (engine::Time::unscaledTimeD - ad.openedAt));
    ad.countdown->text = left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                  : "Reward earned - close the ad";
}

}  // namespace

TestAdOverlay::Id TestAdOverlay::OpenFullScreen(const std::string& network, AdKind kind,
                                                std::function<void(bool)> closed) {
    OverlayState& s = state();
    FullScreen ad{
        s.nextId++,        network, kind, engine::Time::unscaledTimeD, AdSandbox::Settings(network, kind).autoClose,
        std::move(closed), {},      {}};
    if (hasEngine()) {
        buildFullScreen(ad);
        updateCountdown(ad);
    }
    s.stack.push_back(std::move(ad));
    notifyShown(network, kind);
    return s.stack.back().id;
}

bool TestAdOverlay::CloseTop() {
    OverlayState& s = state();
    if (s.stack.empty()) return false;
    // Taken off the stack before any callback runs, so a closed handler can open the next ad or
    // ask for the top one without meeting this entry.
    FullScreen ad = std::move(s.stack.back());
    s.stack.pop_back();
    // The small tolerance lets a rewarded ad whose frame times add up to a hair under 5 s count as
    // watched. Other kinds are complete whenever they close.
    const bool completed =
        ad.kind != AdKind::Rewarded || engine::Time::unscaledTimeD - ad.openedAt + 1e-6 >= kRewardedSeconds;
    if (ad.view && hasEngine()) engine::Destroy(*ad.view);
    ServiceJournal::Record(ad.network, "closed", {{"kind", ToString(ad.kind)}, {"completed", completed}});
    if (ad.closed) ad.closed(completed);
    auto listeners = s.closedListeners;
    for (auto& l : listeners) l(ad.network, ad.kind);
    return true;
}

bool TestAdOverlay::IsOpen() { return !state().stack.empty(); }
std::string TestAdOverlay::TopNetwork() { return IsOpen() ? state().stack.back().network : ""; }
// With nothing open this still answers Interstitial, so check IsOpen first.
AdKind TestAdOverlay::TopKind() { return IsOpen() ? state().stack.back().kind : AdKind::Interstitial; }

double TestAdOverlay::TopRemaining() {
    if (!IsOpen() || state().stack.back().kind != AdKind::Rewarded) return 0.0;
    return std::max(0.0, kRewardedSeconds - (engine::Time::unscaledTimeD - state().stack.back().openedAt));
}

TestAdOverlay::Id TestAdOverlay::ShowBanner(const std::string& network, const BannerFrame& frame) {
    OverlayState& s = state();
    Banner b{network, frame, {}};
    if (hasEngine()) {
        engine::GameObject* r = root();
        float scale = r->GetComponent<engine::Canvas>()->scaleFactor();
        // The frame is divided by the scale below, so zero or a negative value is replaced by 1.
        if (scale <= 0) scale = 1;
        engine::GameObject* strip = engine::GameObject::Create("TestBanner_" + network, r);
        // Frames are screen pixels from the top-left; the canvas lays out from the bottom-left.
        const float w = frame.width / scale, h = frame.height / scale;
        const float x = frame.x / scale, yTop = frame.y / scale;
        const float canvasHeight = static_cast<float>(engine::Screen::height) / scale;
        // Places the strip by its centre, with y flipped. A 320x50 frame at 0,0 on a
        // 1920-pixel-high screen with scale 2 is 160x25 units, centred at 80 and 960 - 0 - 12.5 =
        // 947.5.
        strip->AddComponent<engine::UIRect>()->SetAnchored({0, 0}, {w, h}, {x + w / 2, canvasHeight - yTop - h / 2});
        strip->AddComponent<engine::Image>()->color = networkColor(network);
        addText(strip, "Label", std::string("Test Ad - ") + displayName(network), h > 100 ? 32 : 18, {0, 0}, {1, 1},
                engine::TextAnchor::MiddleCenter);
        b.view = engine::Ref<engine::GameObject>(strip);
    }
    Id id = s.nextId++;
    s.banners[id] = std::move(b);
    notifyShown(network, AdKind::Banner);
    return id;
}

// An unknown or already hidden id does nothing. Closed listeners are not told, as they hear of
// full-screen ads only.
void TestAdOverlay::HideBanner(Id id) {
    OverlayState& s = state();
    auto it = s.banners.find(id);
    if (it == s.banners.end()) return;
    if (it->second.view && hasEngine()) engine::Destroy(*it->second.view);
    s.banners.erase(it);
}

// Oldest banner first, since the map is ordered by rising id; the frames are the screen pixels
// given to ShowBanner, not canvas units.
std::vector<std::pair<std::string, BannerFrame>> TestAdOverlay::VisibleBanners() {
    std::vector<std::pair<std::string, BannerFrame>> out;
    for (auto& [id, b] : state().banners) out.emplace_back(b.network, b.frame);
    return out;
}

void TestAdOverlay::Tick() {
    OverlayState& s = state();
    for (auto& ad : s.stack) updateCountdown(ad);
    // Nobody can press the close button without a display: the top ad closes itself.
    if (!engine::Application::hasDisplay && !s.stack.empty()) {
        const FullScreen& top = s.stack.back();
        // Closes at most one ad per call, so an overdue ad underneath waits for the next Tick. A
        // rewarded ad with an autoClose of 3 closes before its 5 s and reports not completed.
        // CloseTop ends the life of top, so it must not be read afterwards.
        if (top.autoClose > 0 && engine::Time::unscaledTimeD - top.openedAt + 1e-6 >= top.autoClose) CloseTop();
    }
}

// Listeners stay for the whole run: Reset keeps them, and adding the same one twice means two
// calls per ad.
void TestAdOverlay::AddShownListener(std::function<void(const std::string&, AdKind)> listener) {
    state().shownListeners.push_back(std::move(listener));
}

void TestAdOverlay::AddClosedListener(std::function<void(const std::string&, AdKind)> listener) {
    state().closedListeners.push_back(std::move(listener));
}

// Forgets the open ads, banners and root without destroying their objects, running closed handlers
// or writing to the journal; the next ad drawn builds a new root.
void TestAdOverlay::Reset() {
    OverlayState& s = state();
    s.stack.clear();
    s.banners.clear();
    s.root = {};
}

}  // namespace services
