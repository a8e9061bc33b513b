// The kit's resources by name, and the user-interface root the "UI" blueprint builds.
#include "kit/KitResources.h"

#include <memory>

#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "kit/AudioPlayer.h"
#include "kit/BannerBandInset.h"
#include "kit/GameSettings.h"
#include "kit/InputManager.h"
#include "kit/UIFader.h"
#include "kit/UIManager.h"

namespace kit {

namespace {

using engine::GameObject;
using engine::Vector2;

// Base for each piece of the interface below: an object that already carries a UIRect, so callers
// use GetComponent<engine::UIRect>() without a null check. A null parent makes a root.
GameObject* uiObject(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    int uiLayer = engine::LayerMask::NameToLayer("UI");
    // A negative index means that no layer is called "UI"; the object then keeps the layer it was
    // created with.
    if (uiLayer >= 0) go->layer = uiLayer;
    go->AddComponent<engine::UIRect>();
    return go;
}

void addLabel(GameObject* parent, const std::string& label) {
    GameObject* go = uiObject("Label", parent);
    go->GetComponent<engine::UIRect>()->SetStretched();
    auto* text = go->AddComponent<engine::Text>();
    text->text = label;
    text->fontSize = 22;
    text->fontStyle = engine::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // The label covers the whole pad, so it must not take pointers itself, or it would catch the
    // presses meant for the pad's image beneath it.
    text->raycastTarget = false;
}

// A round-ish pad of the on-screen controls, in reference units from the bottom-right corner.
// Dark translucent pads with a coloured rim read on a bright ring as well as on a dark one.
void addFightButton(GameObject* controls, const std::string& buttonName, const std::string& label,
                    Vector2 fromBottomRight, engine::Color tint) {
    // The object's name and the input name differ: for "Punch" the object is "PunchButton", while
    // buttonName stays "Punch", the name InputManager reads.
    GameObject* go = uiObject(buttonName + "Button", controls);
    // Anchored to the bottom-right corner, so a negative x moves left and a positive y moves up.
    // The four pads sit 120 units apart and are 104 wide, which leaves a gap of 16 between
    // neighbours.
    go->GetComponent<engine::UIRect>()->SetAnchored({1, 0}, {104, 104}, fromBottomRight);
    // Only the tint's red, green and blue are used; the opacity is 0.5 for every pad.
    go->AddComponent<engine::Image>()->color = engine::Color(tint.r, tint.g, tint.b, 0.5f);
    go->AddComponent<engine::OnScreenButton>()->buttonName = buttonName;
    addLabel(go, label);
}

GameObject* buildControls(GameObject* root) {
    GameObject* controls = uiObject("GameControls", root);
    controls->GetComponent<engine::UIRect>()->SetStretched();
    // The stick and the pads are children of this stretched rect and anchored to its lower
    // corners, so raising its bottom edge lifts them all together.
    controls->AddComponent<BannerBandInset>();

    GameObject* stick = uiObject("MoveStick", controls);
    stick->GetComponent<engine::UIRect>()->SetAnchored({0, 0}, {200, 200}, {150, 140});
    stick->AddComponent<engine::Image>()->color = engine::Color(0.05f, 0.05f, 0.1f, 0.35f);
    auto* stickInput = stick->AddComponent<engine::OnScreenStick>();
    // The stick writes to the same axis names that InputManager::ReadMovement reads, so the two
    // must stay in step.
    stickInput->horizontalAxis = InputManager::kHorizontalAxis;
    stickInput->verticalAxis = InputManager::kVerticalAxis;
    GameObject* knob = uiObject("Knob", stick);
    knob->GetComponent<engine::UIRect>()->SetAnchored({0.5f, 0.5f}, {90, 90});
    auto* knobImage = knob->AddComponent<engine::Image>();
    knobImage->color = engine::Color(0.95f, 0.95f, 1.0f, 0.7f);
    // The knob lies over the stick's image; with its own raycast off, a touch on it reaches the
    // stick.
    knobImage->raycastTarget = false;
    stickInput->knob = knob->GetComponent<engine::UIRect>();

    addFightButton(controls, InputManager::kPunchButton, "PUNCH", {-90, 80}, {0.75f, 0.15f, 0.12f});
    addFightButton(controls, InputManager::kKickButton, "KICK", {-210, 80}, {0.85f, 0.5f, 0.1f});
    addFightButton(controls, InputManager::kJumpButton, "JUMP", {-90, 200}, {0.15f, 0.55f, 0.25f});
    addFightButton(controls, InputManager::kDefendButton, "BLOCK", {-210, 200}, {0.15f, 0.3f, 0.75f});
    return controls;
}

}  // namespace

// The controls are built before the fader, so the fader is the later sibling and is drawn over
// them. Screens added afterwards would come later still, which is why UIFader moves itself to the
// end again at each fade.
GameObject* BuildUserInterface() {
    GameObject* root = uiObject("UI", nullptr);
    root->AddComponent<engine::Canvas>();
    buildControls(root);

    GameObject* faderObject = uiObject("UIFader", root);
    faderObject->GetComponent<engine::UIRect>()->SetStretched();
    auto* cover = faderObject->AddComponent<engine::Image>();
    // Starts clear, matching the fader's own starting alpha of 0.
    cover->color = engine::Color(0, 0, 0, 0);
    // Added after the Image, because UIFader::apply looks the Image up on this object and changes
    // nothing on screen when it finds none.
    auto* fader = faderObject->AddComponent<UIFader>();

    root->AddComponent<UIManager>()->fader = fader;
    return root;
}

// Each name is checked separately, so content that brings only its own "UI" still gets the default
// settings, audio player and input manager, and a repeated call leaves what is registered alone.
void RegisterResources() {
    // Content may have registered its own settings or builders first; those stay.
    if (!engine::Resources::Load<GameSettings>("GameSettings"))
        engine::Resources::RegisterAsset("GameSettings", std::make_shared<GameSettings>());
    if (!engine::Resources::LoadBlueprint("AudioPlayer")) {
        engine::Resources::RegisterBlueprint("AudioPlayer", [] {
            GameObject* go = GameObject::Create("AudioPlayer");
            go->AddComponent<AudioPlayer>();
            return go;
        });
    }
    if (!engine::Resources::LoadBlueprint("InputManager")) {
        // No bindings are set here, since the component binds its four buttons when it wakes.
        engine::Resources::RegisterBlueprint("InputManager", [] {
            GameObject* go = GameObject::Create("InputManager");
            go->AddComponent<InputManager>();
            return go;
        });
    }
    if (!engine::Resources::LoadBlueprint("UI")) engine::Resources::RegisterBlueprint("UI", BuildUserInterface);
}

}  // namespace kit
