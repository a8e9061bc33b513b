/*
 * Builds interface objects in layers: a bare rectangle comes first, and images, texts and buttons
 * are added on top of it. Placed is the root of it all, Stretched reuses it, captions are
 * stretched over their parent, and the button and the banner combine these pieces. Pointer
 * handling is decided here too: panels and labels let the pointer through, so only a button's own
 * image can catch it. The gradient stands apart and fills a texture pixel by pixel.
 */
#include "content/MenuWidgets.h"

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/ui/UIRect.h"

namespace content::ui {

using engine::GameObject;

GameObject* Placed(const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 size,
                   engine::Vector2 position) {
    GameObject* go = GameObject::Create(name, parent);
    int uiLayer = engine::LayerMask::NameToLayer("UI");
    // A negative index means the project has no such layer; the object then keeps the layer it was
    // created with.
    if (uiLayer >= 0) go->layer = uiLayer;
    go->AddComponent<engine::UIRect>()->SetAnchored(anchor, size, position);
    return go;
}

GameObject* Stretched(const std::string& name, GameObject* parent) {
    // The centre anchor and zero size are placeholders, replaced by the stretch on the next line.
    GameObject* go = Placed(name, parent, {0.5f, 0.5f}, {0, 0});
    go->GetComponent<engine::UIRect>()->SetStretched();
    return go;
}

engine::Image* Panel(GameObject* go, engine::Color colour) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                    engine::TextAnchor alignment, engine::Color colour) {
    GameObject* go = Stretched(name, parent);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = engine::FontStyle::Bold;
    label->alignment = alignment;
    label->color = colour;
    // Without this, a caption lying over a button would catch the pointer in the button's place.
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position, engine::Color colour,
                           std::function<void()> onClick, int fontSize) {
    GameObject* go = Placed(name, parent, anchor, size, position);
    // Added directly rather than through Panel, which would turn off raycastTarget and leave the
    // button with nothing to hit.
    go->AddComponent<engine::Image>()->color = colour;
    auto* button = go->AddComponent<engine::Button>();
    // An empty std::function throws when called, so it is not added; a button may be made without
    // an action.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    Label(go, "Caption", caption, fontSize);
    return button;
}

GameObject* Banner(GameObject* parent, const std::string& name, const std::string& caption, engine::Color colour,
                   float height) {
    // High on the screen, over the crowd, so the fighters below stay in full view.
    constexpr float kRaise = 150.0f;
    GameObject* go = Placed(name, parent, {0.5f, 0.5f}, {1280, height}, {0, kRaise});
    // Replaces the fixed 1280 width with the parent's full width. The offsets are the lower edge
    // and the negated upper edge, measured from mid-height: a height of 170 gives 150 - 85 = 65
    // and -(150 + 85) = -235.
    go->GetComponent<engine::UIRect>()->SetStretched({0, 0.5f}, {1, 0.5f}, {0, kRaise - height / 2},
                                                     {0, -(kRaise + height / 2)});
    Panel(go, engine::Color(0.02f, 0.02f, 0.05f, 0.55f));
    Label(go, "Caption", caption, static_cast<int>(height * 0.55f), engine::TextAnchor::MiddleCenter, colour);
    go->SetActive(false);
    return go;
}

std::shared_ptr<engine::Texture2D> Gradient(const std::string& name, engine::Color top, engine::Color bottom, int width,
                                            int height) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->name = name;
    // Clamps, then rounds to the nearest byte: 0.5 becomes 128, and values above 1 stay at 255
    // instead of wrapping.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int y = 0; y < height; ++y) {
        // Runs from 0 in row 0 to exactly 1 in the last row. The max avoids dividing by zero for a
        // height of 1, which gets just the top colour.
        float t = static_cast<float>(y) / static_cast<float>(std::max(1, height - 1));
        engine::Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                        top.a + (bottom.a - top.a) * t};
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)});
    }
    return texture;
}

}  // namespace content::ui
