#include "content/harness/ScreenProbe.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "kit/PortraitButton.h"

namespace content {

namespace {

using nlohmann::json;

struct Reachable {
    std::string path;
    engine::Rect rect;
    const engine::GameObject* object = nullptr;
};

engine::Vector2 centreOf(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// What a player taps as a button: the buttons, and the fighters' portraits on the selection.
engine::Component* tappable(const engine::GameObject& object) {
    if (auto* button = object.GetComponent<engine::Button>())
        return button->isActiveAndEnabled() && button->interactable ? button : nullptr;
    if (auto* portrait = object.GetComponent<kit::PortraitButton>())
        return portrait->isActiveAndEnabled() ? portrait : nullptr;
    return nullptr;
}

// Buttons a tap at their centre reaches, in drawing order.
std::vector<Reachable> reachableButtons() {
    std::vector<Reachable> out;
    auto* ui = engine::Engine::current().GetSystem<engine::UISystem>();
    if (!ui) return out;
    for (const engine::UIElement& e : ui->VisibleElements()) {
        engine::Component* handler = tappable(*e.object);
        if (!handler) continue;
        engine::UIHit hit = ui->HitTest(centreOf(e.screenRect));
        if (hit.handler != handler) continue;
        if (std::any_of(out.begin(), out.end(), [&](const Reachable& r) { return r.object == e.object; })) continue;
        out.push_back({ButtonPath(*e.object), e.screenRect, e.object});
    }
    return out;
}

std::vector<std::string> sortedPaths(const std::vector<Reachable>& buttons) {
    std::vector<std::string> paths;
    for (const Reachable& b : buttons) paths.push_back(b.path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string screenKey(const std::vector<Reachable>& buttons) {
    const std::vector<std::string> paths = sortedPaths(buttons);
    std::string key = engine::SceneManager::GetActiveScene().name;
    for (const std::string& p : paths) key += "|" + p;
    return key;
}

bool inside(const engine::Rect& r, float x0, float y0, float x1, float y1) {
    constexpr float kSlack = 1.0f;  // rounding of fractional layouts
    return r.x >= x0 - kSlack && r.y >= y0 - kSlack && r.x + r.width <= x1 + kSlack && r.y + r.height <= y1 + kSlack;
}

engine::Rect clippedTo(const engine::Rect& r, const engine::Rect& clip) {
    const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    const float x1 = std::min(r.x + r.width, clip.x + clip.width), y1 = std::min(r.y + r.height, clip.y + clip.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 1.0f;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

bool isAncestor(const engine::GameObject* a, const engine::GameObject* b) {
    for (const engine::GameObject* g = b->parentObject(); g; g = g->parentObject())
        if (g == a) return true;
    return false;
}

bool underSafeArea(const engine::GameObject* go) {
    for (const engine::GameObject* g = go; g; g = g->parentObject()) {
        const auto* r = g->GetComponent<engine::UIRect>();
        if (r && r->screenFill == engine::UIRect::ScreenFill::Whole) return false;
        if (r && r->screenFill == engine::UIRect::ScreenFill::SafeArea) return true;
    }
    return false;
}

json layoutFaults(const std::vector<Reachable>& buttons) {
    json faults = json::array();
    auto* ui = engine::Engine::current().GetSystem<engine::UISystem>();
    if (!ui) return faults;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    const engine::SafeInsets in = engine::Screen::LayoutInsets();
    for (const engine::UIElement& e : ui->VisibleElements()) {
        // What the player sees of the widget: none of a faded or a masked-off one (a picture
        // waiting beside its mask to slide in), the part inside the mask of a clipped one.
        const engine::Rect seen = e.clipped ? clippedTo(e.screenRect, e.clip) : e.screenRect;
        if (seen.width <= 0 || seen.height <= 0) continue;
        if (e.alpha * e.graphic->color.a <= 0.0f) continue;
        const std::string path = ButtonPath(*e.object);
        if (!inside(seen, 0, 0, w, h)) {
            faults.push_back({{"kind", "outside the window"}, {"widget", path}});
        } else if (underSafeArea(e.object) &&
                   !inside(seen, static_cast<float>(in.left), static_cast<float>(in.top),
                           w - static_cast<float>(in.right), h - static_cast<float>(in.bottom))) {
            faults.push_back({{"kind", "outside the safe area"}, {"widget", path}});
        }
        if (auto* text = dynamic_cast<engine::Text*>(e.graphic)) {
            const auto& raster = text->rasterized();
            if (raster && !text->text.empty() &&
                (static_cast<float>(raster->width()) > e.screenRect.width + 1.0f ||
                 static_cast<float>(raster->height()) > e.screenRect.height + 1.0f))
                faults.push_back({{"kind", "text larger than its box"},
                                  {"widget", path},
                                  {"text", text->text.substr(0, 40)},
                                  {"size", {raster->width(), raster->height()}},
                                  {"box", {e.screenRect.width, e.screenRect.height}}});
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            if (overlaps(buttons[i].rect, buttons[j].rect) && !isAncestor(buttons[i].object, buttons[j].object) &&
                !isAncestor(buttons[j].object, buttons[i].object))
                faults.push_back(
                    {{"kind", "buttons overlap"}, {"widget", buttons[i].path}, {"other", buttons[j].path}});
    return faults;
}

}  // namespace

nlohmann::json ScreenLayoutFaults() { return layoutFaults(reachableButtons()); }

std::string ButtonPath(const engine::GameObject& button) {
    std::string path = button.name;
    for (const engine::GameObject* g = button.parentObject(); g; g = g->parentObject())
        if (g->name != "SafeArea") path = g->name + "/" + path;
    return path;
}

ScreenProbe::ScreenProbe(std::vector<std::string> presses, std::string reportPath)
    : presses_(std::move(presses)), reportPath_(std::move(reportPath)) {}

bool ScreenProbe::settled() {
    const double now = engine::Time::unscaledTimeD;
    std::vector<Reachable> buttons = reachableButtons();
    // A screen's buttons are those seen since it settled down: a sliding ad icon that a tap
    // reaches only part of the time still belongs to it.
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    // The frames of the tap itself still show the screen it left.
    if (now < pressedAt_ + kPressTakesSeconds) {
        seen_.clear();
        lastKey_.clear();
        return false;
    }
    if (scene != seenScene_ || lastKey_.empty()) {
        seen_.clear();
        seenScene_ = scene;
    }
    bool grew = false;
    for (const Reachable& b : buttons) grew |= seen_.insert(b.path).second;
    std::string key = scene;
    for (const std::string& p : seen_) key += "|" + p;
    if (key != lastKey_ || grew || !engine::Engine::current().scenes().pendingLoads.empty()) {
        lastKey_ = key;
        keySince_ = now;
        return false;
    }
    // After a wait the screen must move on by itself (a loading screen), or the long wait pass.
    if (waitingFrom_ == key && now - keySince_ < kEmptySettleSeconds) return false;
    waitingFrom_.clear();
    return now - keySince_ >= (buttons.empty() ? kEmptySettleSeconds : kSettleSeconds);
}

bool ScreenProbe::press(const std::string& id) {
    if (id == "BACK") {
        engine::Input::InjectKeyTap(engine::KeyCode::Escape);
        return true;
    }
    if (id == "WAIT") {
        waitingFrom_ = lastKey_;
        return true;
    }
    for (const Reachable& b : reachableButtons())
        if (b.path == id) {
            engine::Input::InjectPointerTap(centreOf(b.rect));
            return true;
        }
    return false;
}

void ScreenProbe::EndFrame() {
    if (done_) return;
    if (engine::Application::quitRequested()) return report("quit");
    if (engine::Application::openedURLs().size() > urlsBefore_) return report("link");
    if (!settled()) return;
    if (next_ == presses_.size()) return report("screen");
    urlsBefore_ = engine::Application::openedURLs().size();
    if (!press(presses_[next_])) return report("missing " + presses_[next_]);
    ++next_;
    if (waitingFrom_.empty()) {
        lastKey_.clear();  // the press's effect settles anew
        pressedAt_ = engine::Time::unscaledTimeD;
    }
    seen_.clear();
}

void ScreenProbe::report(const std::string& outcome) {
    done_ = true;
    std::vector<Reachable> buttons = reachableButtons();
    json j{{"outcome", outcome},
           {"pressed", next_},
           {"scene", engine::SceneManager::GetActiveScene().name},
           {"key", lastKey_.empty() ? screenKey(buttons) : lastKey_},
           {"window", {engine::Screen::width, engine::Screen::height}},
           // When the screen was judged: a run with the same presses and a screenshot a little
           // before this time shows it.
           {"seconds", engine::Time::unscaledTimeD}};
    // The screen's identity holds every button seen since it settled (an ad icon that slides in
    // and out is part of it); what can be pressed next is what a tap reaches now, which is what
    // a replay of the same presses reaches at the same moment.
    std::vector<std::string> pressable = sortedPaths(buttons);
    pressable.erase(std::unique(pressable.begin(), pressable.end()), pressable.end());
    j["buttons"] = json(pressable);
    j["faults"] = layoutFaults(buttons);
    std::ofstream(reportPath_) << j.dump() << "\n";
    engine::Application::Quit();
}

}  // namespace content
