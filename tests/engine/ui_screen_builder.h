// Small builders for test screens: a root canvas, placed rectangles, images and buttons.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace uitest {

inline engine::GameObject* makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<engine::UIRect>();
    return go;
}

// A fixed-size rectangle whose centre sits at `centre` reference units from the parent's
// bottom-left corner.
inline engine::GameObject* makeRect(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                    engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::UIRect>()->SetAnchored({0, 0}, size, centre);
    return go;
}

inline engine::Image* makeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                engine::Vector2 size, engine::Color color = engine::Color::white()) {
    auto* img = makeRect(parent, name, centre, size)->AddComponent<engine::Image>();
    img->color = color;
    return img;
}

// A button that counts its clicks in `clicks`.
inline engine::Button* makeButton(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                  engine::Vector2 size, int* clicks) {
    engine::GameObject* go = &makeImage(parent, name, centre, size)->gameObject();
    auto* b = go->AddComponent<engine::Button>();
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
}

}  // namespace uitest
