/*
 * Builds the dialog from engine UI objects under a canvas of its own, with one shared handle to
 * the open one. Show replaces a dialog that is still open, wires both buttons to Finish and
 * focuses the positive one. Finish journals the answer, removes the objects and only then tells
 * the listeners.
 */
#include "services/NativeDialogPlugin.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonNavigation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"
#include "services/ServiceJournal.h"

namespace services {

namespace {

// Root object of the open dialog, shared by Show, Finish and IsShowing; empty when there is none.
engine::Ref<engine::GameObject> current;

// Centres are measured from the parent's lower left corner, with y going up.
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                       engine::Vector2 centre, engine::Vector2 box, engine::TextAnchor align, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::UIRect>()->SetAnchored({0, 0}, box, centre);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = align;
    label->color = color;
    // Keeps the label out of pointer hits, so a click on a button's text reaches the button.
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                          engine::Vector2 centre) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::UIRect>()->SetAnchored({0, 0}, {180, 56}, centre);
    go->AddComponent<engine::Image>()->color = engine::Color{0.16f, 0.44f, 0.86f, 1.0f};
    auto* button = go->AddComponent<engine::Button>();
    // The centre is half of the 180x56 button, and the 170x50 box leaves a margin of 5 at the
    // sides and 3 above and below.
    AddLabel(go, name + "Label", text, 22, {90, 28}, {170, 50}, engine::TextAnchor::MiddleCenter,
             engine::Color::white());
    return button;
}

void Finish(int state) {
    ServiceJournal::Record("nativedialog", "complete", {{"state", state}});
    if (engine::GameObject* go = current.get()) engine::Destroy(*go);
    current.reset();
    // Raised last, when the handle is already empty, so a listener may call Show for a follow-up
    // dialog without Finish then destroying or forgetting it.
    NativeDialogPlugin::onComplete.Invoke(state);
}

}  // namespace

// An object marked for destruction can still exist for a while, so it already counts as closed.
bool NativeDialogPlugin::IsShowing() { return current && !current->isDestroyPending(); }

void NativeDialogPlugin::Show(const std::string& title, const std::string& message, const std::string& yesText,
                              const std::string& noText, const std::string& url) {
    ServiceJournal::Record("nativedialog", "show",
                           {{"title", title}, {"message", message}, {"yes", yesText}, {"no", noText}, {"url", url}});
    if (engine::GameObject* old = current.get()) engine::Destroy(*old);

    engine::GameObject* root = engine::GameObject::Create(kDialogName);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // A high order draws this canvas over those with a lower one.
    canvas->sortingOrder = 1000;
    root->AddComponent<engine::UIRect>();
    current = root;

    // The dimmed backdrop catches every pointer, so nothing under the dialog reacts.
    engine::GameObject* shade = engine::GameObject::Create("NativeDialogShade", root);
    shade->AddComponent<engine::UIRect>()->SetStretched();
    shade->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.55f};

    engine::GameObject* box = engine::GameObject::Create("NativeDialogBox", root);
    box->AddComponent<engine::UIRect>()->SetAnchored({0.5f, 0.5f}, {620, 300});
    box->AddComponent<engine::Image>()->color = engine::Color{0.97f, 0.97f, 0.98f, 1.0f};
    const engine::Color ink{0.12f, 0.12f, 0.14f, 1.0f};
    // In the 620x300 box the title covers y 225 to 275, the message 100 to 220 and the buttons 22
    // to 78, so none overlap.
    AddLabel(box, "NativeDialogTitle", title, 30, {310, 250}, {560, 50}, engine::TextAnchor::MiddleLeft, ink)
        ->fontStyle = engine::FontStyle::Bold;
    AddLabel(box, "NativeDialogMessage", message, 22, {310, 160}, {560, 120}, engine::TextAnchor::UpperLeft, ink);
    engine::Button* yes = AddButton(box, kYesButtonName, yesText, {480, 50});
    engine::Button* no = AddButton(box, kNoButtonName, noText, {280, 50});
    no->GetComponent<engine::Image>()->color = engine::Color{0.55f, 0.57f, 0.62f, 1.0f};
    // The address is captured by value, because the click comes after Show has returned and its
    // reference may be gone. It is opened before Finish, thus before any listener runs; an empty
    // address only reports OK.
    yes->onClick.AddListener([url] {
        if (!url.empty()) engine::Application::OpenURL(url);
        Finish(OK);
    });
    no->onClick.AddListener([] { Finish(Cancel); });

    // Set up last, as it needs both buttons.
    auto* keys = root->AddComponent<engine::ButtonNavigation>();
    keys->cancelButton = no;
    keys->Focus(yes);
}

}  // namespace services
