// Small builders for the menu screens: a camera, a root canvas that keys and pads can operate,
// panels, labels, pictures and buttons wired to a handler. Sizes and positions are reference
// units of a 1280 x 720 canvas, y up, positions are the centres.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace content::screens {

// The scene's camera object ("Main Camera", tagged "MainCamera") with the audio listener.
engine::GameObject* MakeCamera(engine::Color background, const std::string& name = "Main Camera");
// A root canvas with keyboard and pad navigation.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
// A rectangle; `parent` null puts it at the root of the scene.
engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                             engine::Vector2 size);
engine::GameObject* MakeFullRect(engine::GameObject* parent, const std::string& name);
engine::Image* MakePanel(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                         engine::Vector2 size, engine::Color color);
engine::Image* MakeFullPanel(engine::GameObject* parent, const std::string& name, engine::Color color);
engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                        engine::Vector2 centre, engine::Vector2 size,
                        engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                        engine::Color color = engine::Color::white());
// A coloured button with a centred caption; `onClick` runs on every press.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 centre, engine::Vector2 size, engine::Color color,
                           std::function<void()> onClick);
// Makes `cancel` the button Escape / pad B presses on the canvas of `canvasRoot`.
void SetCancelButton(engine::GameObject* canvasRoot, engine::Button* cancel);

// Colours shared by the screens.
inline constexpr engine::Color kNight{0.06f, 0.07f, 0.12f, 1.0f};
inline constexpr engine::Color kPanel{0.11f, 0.13f, 0.2f, 0.96f};
inline constexpr engine::Color kRed{0.78f, 0.16f, 0.16f, 1.0f};
inline constexpr engine::Color kGold{0.93f, 0.66f, 0.12f, 1.0f};
inline constexpr engine::Color kBlue{0.16f, 0.42f, 0.82f, 1.0f};
inline constexpr engine::Color kGreen{0.16f, 0.6f, 0.3f, 1.0f};
inline constexpr engine::Color kGrey{0.38f, 0.4f, 0.46f, 1.0f};
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

}  // namespace content::screens
