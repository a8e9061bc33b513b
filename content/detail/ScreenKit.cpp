/*
 * Builds interface objects in layers: rectangles first, then pictures and text on them, then
 * buttons made of both. A canvas from MakeCanvas carries a child frame for the safe area, and the
 * rectangle builders redirect to it when given the canvas root, so callers pass the root and never
 * handle the frame. Touch and text minimums are turned from millimetres into canvas units through
 * the root canvas's scale, so the parent has to sit under its canvas before sized widgets are
 * added to it.
 */
#include "content/detail/ScreenKit.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/LayerMask.h"
#include "engine/core/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonNavigation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace content::screens {

namespace {

// The frame is recognised by this name alone, so no other child of a root canvas should carry it.
constexpr const char* kSafeFrameName = "SafeArea";

// A root canvas made here holds its layouts in a child that fills the safe area: rectangles
// given by a centre in the 1280 x 720 reference are centred there, anchored ones anchor to it.
// Anything else is placed under `parent` itself.
engine::GameObject* layoutParent(engine::GameObject* parent) {
    if (!parent || parent->parentObject() || !parent->GetComponent<engine::Canvas>()) return parent;
    for (engine::GameObject* child : parent->children())
        if (child->name == kSafeFrameName) return child;
    // A canvas put together without MakeCanvas, such as the training panel's, has no frame and
    // holds its children directly.
    return parent;
}

bool underSafeFrame(engine::GameObject* parent) { return parent && parent->name == kSafeFrameName; }

}  // namespace

// Converts to pixels, then divides by the canvas scale: a length of 90 pixels on a canvas scaled
// by 1.5 is 60 units. Without a canvas the scale counts as 1, and a scale of 0 returns plain
// pixels rather than dividing by it.
float MinimumUnits(float millimetres, const engine::GameObject* under) {
    float pixels = engine::Screen::MillimetresToPixels(millimetres);
    const engine::Canvas* canvas = under ? engine::Canvas::RootOf(*under) : nullptr;
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return scale > 0 ? pixels / scale : pixels;
}

float BottomBannerUnits(const engine::GameObject* under) {
    const float dp = engine::Screen::height > 720 ? 90.0f : 50.0f;
    // The largest of the three wins, so a reported band can raise the result but not lower it. On
    // a 1080 pixel high screen at 320 dpi with no band, 90 * 320 / 160 gives 180 pixels; at 120
    // dpi the formula gives 68, and the plain 90 holds.
    const float pixels = std::max(
        {static_cast<float>(engine::Screen::bannerBands.bottom), dp, std::ceil(dp * engine::Screen::dpi / 160.0f)});
    const engine::Canvas* canvas = under ? engine::Canvas::RootOf(*under) : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return scale > 0 ? pixels / scale : pixels;
}

engine::Vector2 TouchSize(engine::Vector2 size, const engine::GameObject* under) {
    float least = MinimumUnits(kMinimumTouchMillimetres, under);
    // Each side grows on its own, so the proportions may change: 330 x 40 with a least size of 60
    // becomes 330 x 60.
    return {std::max(size.x, least), std::max(size.y, least)};
}

int ReadableFontSize(int fontSize, const engine::GameObject* under) {
    // Rounded up, since cutting the fraction off would put the text just under the readable
    // height.
    return std::max(fontSize, static_cast<int>(std::ceil(MinimumUnits(kMinimumTextMillimetres, under))));
}

namespace {
// Text shrinks to fit its box at any window size, never below the readable height; a caption
// stays on one line.
void FitToBox(engine::Text& label, const engine::GameObject* under, bool oneLine) {
    label.bestFit = true;
    // Asking for size 1 yields the readable minimum itself, which becomes the floor for shrinking.
    label.minFontSize = ReadableFontSize(1, under);
    // At the floor a long caption runs past its box instead of wrapping.
    if (oneLine) label.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
}
}  // namespace

engine::GameObject* MakeCamera(engine::Color background, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->tag = "MainCamera";
    go->AddComponent<engine::Camera>()->clearColor = background;
    go->AddComponent<engine::AudioListener>();
    return go;
}

engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleMode = engine::Canvas::ScaleMode::FitSafeArea;
    go->AddComponent<engine::UIRect>();
    // Navigation sits on the root, which is where SetCancelButton looks for it.
    go->AddComponent<engine::ButtonNavigation>();
    engine::GameObject::Create(kSafeFrameName, go)->AddComponent<engine::UIRect>()->screenFill =
        engine::UIRect::ScreenFill::SafeArea;
    // Returns the root and not the frame; layoutParent finds the frame again whenever the root is
    // used as a parent.
    return go;
}

engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                             engine::Vector2 size) {
    engine::GameObject* host = layoutParent(parent);
    engine::GameObject* go = engine::GameObject::Create(name, host);
    // The frame can differ in size from the reference, so the centre is turned into an offset from
    // the middle: {640, 600} becomes {0, 240}.
    if (underSafeFrame(host)) {
        // The reference layout's centre sits on the safe area's centre.
        go->AddComponent<engine::UIRect>()->SetAnchored({0.5f, 0.5f}, size,
                                                        {centre.x - kReference.x / 2, centre.y - kReference.y / 2});
    } else {
        go->AddComponent<engine::UIRect>()->SetAnchored({0, 0}, size, centre);
    }
    return go;
}

engine::GameObject* MakeFullRect(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* host = layoutParent(parent);
    engine::GameObject* go = engine::GameObject::Create(name, host);
    auto* rect = go->AddComponent<engine::UIRect>();
    rect->SetStretched();
    // A backdrop of a screen reaches under the cut-outs to the screen's edges.
    if (underSafeFrame(host)) rect->screenFill = engine::UIRect::ScreenFill::Whole;
    return go;
}

engine::Image* MakePanel(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                         engine::Vector2 size, engine::Color color) {
    auto* image = MakeRect(parent, name, centre, size)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Image* MakeFullPanel(engine::GameObject* parent, const std::string& name, engine::Color color) {
    auto* image = MakeFullRect(parent, name)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                        engine::Vector2 centre, engine::Vector2 size, engine::TextAnchor align, engine::Color color) {
    auto* label = MakeRect(parent, name, centre, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = ReadableFontSize(fontSize, parent);
    label->alignment = align;
    label->color = color;
    label->raycastTarget = false;
    // Wrapping stays as it is here; MakeButton calls the fitting again to hold its caption to one
    // line.
    FitToBox(*label, parent, false);
    return label;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 centre, engine::Vector2 size, engine::Color color,
                           std::function<void()> onClick) {
    engine::Image* face = MakePanel(parent, name, centre, TouchSize(size, parent), color);
    // Reads the size back because TouchSize may have enlarged it, and the caption has to fit the
    // real button. A 200 x 40 request grown to 200 x 60 gets its caption centred at {100, 30} in a
    // 188 x 52 box.
    size = face->gameObject().GetComponent<engine::UIRect>()->sizeDelta;
    auto* button = face->gameObject().AddComponent<engine::Button>();
    // An empty handler is not registered, as calling an empty std::function throws.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (!caption.empty()) {
        engine::Text* label = MakeLabel(&face->gameObject(), name + "Text", caption, size.y > 70 ? 32 : 26,
                                        {size.x * 0.5f, size.y * 0.5f}, {size.x - 12, size.y - 8});
        label->fontStyle = engine::FontStyle::Bold;
        FitToBox(*label, parent, true);
    }
    return button;
}

void SetCancelButton(engine::GameObject* canvasRoot, engine::Button* cancel) {
    // Does nothing on an object without ButtonNavigation, so pass the canvas root itself.
    if (auto* keys = canvasRoot->GetComponent<engine::ButtonNavigation>()) keys->cancelButton = cancel;
}

engine::GameObject* MakeAnchoredRect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                                     engine::Vector2 size, engine::Vector2 position) {
    // Unlike MakeRect, the position is not rebased: anchor and offset apply directly to the frame
    // or parent.
    engine::GameObject* go = engine::GameObject::Create(name, layoutParent(parent));
    int uiLayer = engine::LayerMask::NameToLayer("UI");
    // A negative index means the layer name is unknown; the object then keeps the layer it has.
    if (uiLayer >= 0) go->layer = uiLayer;
    go->AddComponent<engine::UIRect>()->SetAnchored(anchor, size, position);
    return go;
}

engine::GameObject* MakeStretchedRect(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = MakeFullRect(parent, name);
    int uiLayer = engine::LayerMask::NameToLayer("UI");
    if (uiLayer >= 0) go->layer = uiLayer;
    return go;
}

engine::Image* AddPanel(engine::GameObject* go, engine::Color colour) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = colour;
    // Lets presses reach what lies behind the panel; MakePanel leaves this setting alone, as
    // MakeButton builds its face from it.
    image->raycastTarget = false;
    return image;
}

engine::Text* MakeCaption(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                          engine::TextAnchor alignment, engine::Color colour) {
    engine::GameObject* go = MakeStretchedRect(parent, name);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = ReadableFontSize(fontSize, parent);
    label->fontStyle = engine::FontStyle::Bold;
    label->alignment = alignment;
    label->color = colour;
    label->raycastTarget = false;
    FitToBox(*label, parent, false);
    return label;
}

engine::Button* MakeAnchoredButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                                   engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                   engine::Color colour, std::function<void()> onClick, int fontSize) {
    engine::GameObject* go = MakeAnchoredRect(parent, name, anchor, TouchSize(size, parent), position);
    // Adds the picture directly instead of through AddPanel, which would switch off the pointer
    // target the button needs.
    go->AddComponent<engine::Image>()->color = colour;
    auto* button = go->AddComponent<engine::Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // The caption stretches over the button, so it follows the enlarged size without reading it
    // back.
    FitToBox(*MakeCaption(go, "Caption", caption, fontSize), parent, true);
    return button;
}

engine::GameObject* MakeBanner(engine::GameObject* parent, const std::string& name, const std::string& caption,
                               engine::Color colour, float height) {
    // High on the screen, over the crowd, so the fighters below stay in full view.
    constexpr float kRaise = 150.0f;
    engine::GameObject* go = MakeAnchoredRect(parent, name, {0.5f, 0.5f}, {1280, height}, {0, kRaise});
    // Replaces the fixed 1280 width with the parent's full width. With a height of 170 the strip
    // runs from 65 to 235 units above the middle line; the upper edge is passed negated.
    go->GetComponent<engine::UIRect>()->SetStretched({0, 0.5f}, {1, 0.5f}, {0, kRaise - height / 2},
                                                     {0, -(kRaise + height / 2)});
    AddPanel(go, engine::Color(0.02f, 0.02f, 0.05f, 0.55f));
    // The font follows the strip's height: 170 * 0.55 is cut to 93.
    MakeCaption(go, "Caption", caption, static_cast<int>(height * 0.55f), engine::TextAnchor::MiddleCenter, colour);
    // Hidden last, once the caption is in place; whoever shows the banner has to activate it.
    go->SetActive(false);
    return go;
}

}  // namespace content::screens
