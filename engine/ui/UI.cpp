/*
 * Looks up objects by name and reports on them or drives them as a player would. Click finds the
 * handler, checks that a hit test at the object's centre reaches it, then sends press and release
 * through a UISystem within the call; Tap hands the same point to Input instead, and Invoke goes
 * straight to the Button.
 */
#include "engine/ui/UI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/detail/UILayout.h"

namespace engine {

namespace {
constexpr int kCodePointer = -2;

Vector2 centreOf(const GameObject& go) {
    Rect r = detail::toScreenRect(detail::frameOf(go));
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

GameObject* UI::Find(const std::string& name) {
    if (GameObject* active = GameObject::Find(name)) return active;
    for (auto& o : Engine::current().objects())
        if (o->name == name) return o.get();
    return nullptr;
}

// Group alpha and masks are not consulted, so a fully faded object still counts as visible.
bool UI::IsVisible(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    if (Graphic* g = go->GetComponent<Graphic>(); g && !g->enabled()) return false;
    Canvas* root = Canvas::RootOf(*go);
    return root && root->enabled();
}

bool UI::IsVisible(const std::string& name) { return IsVisible(Find(name)); }

std::optional<std::string> UI::TextOf(const std::string& name) {
    GameObject* go = Find(name);
    if (!go) return std::nullopt;
    if (Text* t = go->GetComponent<Text>()) return t->text;
    if (Text* t = go->GetComponentInChildren<Text>(true)) return t->text;
    return std::nullopt;
}

ClickOutcome UI::Click(const std::string& name) {
    GameObject* go = Find(name);
    if (!go) return ClickOutcome::NotFound;
    if (!IsVisible(go)) return ClickOutcome::Hidden;
    // The handler may sit on an ancestor, so naming a button's label clicks the button.
    Component* target = UISystem::HandlerFor(go);
    if (!target) return ClickOutcome::NoHandler;
    // Without a UI system in the engine, a stand-in runs the same hit test and events.
    UISystem standIn;
    UISystem* found = Engine::current().GetSystem<UISystem>();
    UISystem& ui = found ? *found : standIn;
    Vector2 p = centreOf(*go);
    // This test comes before the interactable check, so a locked button under a popup reports
    // Covered. A centre clipped away by a mask also ends here.
    if (ui.HitTest(p).handler != target) return ClickOutcome::Covered;
    if (auto* s = dynamic_cast<Selectable*>(target); s && !s->IsInteractable()) return ClickOutcome::NotInteractable;
    // Both calls must go to the same system, since the press is remembered there until the
    // release.
    ui.PointerPressed(kCodePointer, p);
    ui.PointerReleased(kCodePointer, p);
    return ClickOutcome::Clicked;
}

bool UI::Invoke(const std::string& name) {
    GameObject* go = Find(name);
    // Unlike Click, this does not climb: the Button must be on the named object itself.
    Button* b = go ? go->GetComponent<Button>() : nullptr;
    return b && b->Press();
}

bool UI::Tap(const std::string& name) {
    GameObject* go = Find(name);
    if (!IsVisible(go)) return false;
    Input::InjectPointerTap(centreOf(*go));
    return true;
}

const char* UI::ToString(ClickOutcome outcome) {
    switch (outcome) {
        case ClickOutcome::Clicked:
            return "clicked";
        case ClickOutcome::NotFound:
            return "not found";
        case ClickOutcome::Hidden:
            return "hidden";
        case ClickOutcome::Covered:
            return "covered";
        case ClickOutcome::NotInteractable:
            return "not interactable";
        case ClickOutcome::NoHandler:
            return "no handler";
    }
    return "?";
}

}  // namespace engine
