/*
 * Builds menu objects in layers: the rect functions create a game object with a UIRect, the panel
 * and label functions add an image or text to such a rect, and a button is a panel with a Button
 * component and a label as its child. The builders return the new object or component so that the
 * caller can adjust it further. SetCancelButton creates nothing; it links an existing button to
 * the navigation component that MakeCanvas added.
 */
#include "content/detail/ScreenKit.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonNavigation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace content::screens {

engine::GameObject* MakeCamera(engine::Color background, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->tag = "MainCamera";
    go->AddComponent<engine::Camera>()->clearColor = background;
    go->AddComponent<engine::AudioListener>();
    return go;
}

engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<engine::UIRect>();
    // SetCancelButton looks for this component on the canvas root, so it has to sit on this object
    // and not on a child.
    go->AddComponent<engine::ButtonNavigation>();
    return go;
}

engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                             engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // `centre` counts from the parent's 0, 0 corner, not from its middle: in a 200 x 80 parent the
    // middle is {100, 40}.
    go->AddComponent<engine::UIRect>()->SetAnchored({0, 0}, size, centre);
    return go;
}

engine::GameObject* MakeFullRect(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::UIRect>()->SetStretched();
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
    label->fontSize = fontSize;
    label->alignment = align;
    label->color = color;
    // A label takes no pointer hits, so a caption does not catch the press meant for the button
    // face under it.
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 centre, engine::Vector2 size, engine::Color color,
                           std::function<void()> onClick) {
    engine::Image* face = MakePanel(parent, name, centre, size, color);
    auto* button = face->gameObject().AddComponent<engine::Button>();
    // Calling an empty std::function throws, so a null handler is not registered. The caller can
    // still add a listener to the returned button.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (!caption.empty()) {
        // The caption's box is 6 units in from each side and 4 from top and bottom. A 200 x 80
        // button gets size 32 text in a 188 x 72 box centred at {100, 40}; at a height of 70 or
        // less the text is size 26.
        engine::Text* label = MakeLabel(&face->gameObject(), name + "Text", caption, size.y > 70 ? 32 : 26,
                                        {size.x * 0.5f, size.y * 0.5f}, {size.x - 12, size.y - 8});
        label->fontStyle = engine::FontStyle::Bold;
    }
    return button;
}

void SetCancelButton(engine::GameObject* canvasRoot, engine::Button* cancel) {
    // A canvas without the navigation component is left as it is, but `canvasRoot` itself must not
    // be null.
    if (auto* keys = canvasRoot->GetComponent<engine::ButtonNavigation>()) keys->cancelButton = cancel;
}

}  // namespace content::screens
