// Small builders for the game's screens: panels, labels and buttons placed in the canvas's
// reference units (1280 x 720, y up), with one look for every screen: dark translucent panels,
// bold white captions, buttons in an accent colour that say what they do.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::ui {

// An object with a rectangle at `anchor` of its parent, `size` big, offset by `position`.
engine::GameObject* Placed(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position = {0, 0});
// The same stretched over its parent.
engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent);
// A plain coloured rectangle (catches no pointer).
engine::Image* Panel(engine::GameObject* go, engine::Color colour);
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color colour = engine::Color::white());
// A button with a caption; `onClick` runs on each click.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position, engine::Color colour,
                           std::function<void()> onClick, int fontSize = 30);
// A banner: a wide dark strip across the middle with a large caption; hidden.
engine::GameObject* Banner(engine::GameObject* parent, const std::string& name, const std::string& caption,
                           engine::Color colour, float height = 170.0f);

// A texture of one colour fading to a darker one from top to bottom.
std::shared_ptr<engine::Texture2D> Gradient(const std::string& name, engine::Color top, engine::Color bottom,
                                            int width = 8, int height = 64);

inline const engine::Color kAccent{0.95f, 0.62f, 0.1f, 1.0f};
inline const engine::Color kDanger{0.82f, 0.16f, 0.14f, 1.0f};
inline const engine::Color kCalm{0.2f, 0.45f, 0.85f, 1.0f};
inline const engine::Color kGood{0.2f, 0.66f, 0.3f, 1.0f};
inline const engine::Color kShade{0.03f, 0.04f, 0.08f, 0.82f};

}  // namespace content::ui
