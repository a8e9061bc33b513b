// The screens' widget kit and palette: a camera, a root canvas that keys and pads can operate,
// panels, labels, pictures and buttons wired to a handler. Sizes and positions are reference
// units of a 1280 x 720 layout, y up. The Make* builders place a rectangle by its centre from the
// parent's lower left corner; the anchored ones (MakeAnchoredRect and those built on it) at an
// anchor of the parent, offset by a position, on the "UI" layer, with bold captions. Directly
// under a root canvas made here, both go into its safe area (the reference layout fitted whole
// and centred in it); the full and stretched ones there cover the whole screen. Buttons are never
// smaller than a fingertip and text never smaller than readable, at the display's density.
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

inline constexpr engine::Vector2 kReference{1280.0f, 720.0f};
inline constexpr float kMinimumTouchMillimetres = 9.0f;
inline constexpr float kMinimumTextMillimetres = 2.5f;
// Reference units under `under`'s canvas that make `millimetres` on the display.
float MinimumUnits(float millimetres, const engine::GameObject* under);
// `size` grown to the smallest touch target; a label's font size grown to readable.
engine::Vector2 TouchSize(engine::Vector2 size, const engine::GameObject* under);
int ReadableFontSize(int fontSize, const engine::GameObject* under);
// Reference units under `under`'s canvas that a banner along the bottom edge may cover: the
// band the ad layer reports, or else the tallest standard banner (50 dp on a phone, 90 on a
// tablet, and as many pixels on a display of low density).
float BottomBannerUnits(const engine::GameObject* under);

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

// A rectangle at `anchor` of its parent, `size` big, offset by `position`, on the "UI" layer.
engine::GameObject* MakeAnchoredRect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                                     engine::Vector2 size, engine::Vector2 position = {0, 0});
// The same stretched over its parent.
engine::GameObject* MakeStretchedRect(engine::GameObject* parent, const std::string& name);
// Gives `go` a plain coloured picture that catches no pointer.
engine::Image* AddPanel(engine::GameObject* go, engine::Color colour);
// A bold caption stretched over its parent (catches no pointer).
engine::Text* MakeCaption(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                          engine::Color colour = engine::Color::white());
// An anchored button with a caption; `onClick` runs on each click.
engine::Button* MakeAnchoredButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                                   engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                   engine::Color colour, std::function<void()> onClick, int fontSize = 30);
// A banner: a wide dark strip high across the screen with a large caption; hidden.
engine::GameObject* MakeBanner(engine::GameObject* parent, const std::string& name, const std::string& caption,
                               engine::Color colour, float height = 170.0f);

// The palette. The menus, the second flow and the ad screens use the first set; the fight's
// screens and the character selection the warmer second one.
inline constexpr engine::Color kNight{0.06f, 0.07f, 0.12f, 1.0f};
inline constexpr engine::Color kPanel{0.11f, 0.13f, 0.2f, 0.96f};
inline constexpr engine::Color kRed{0.78f, 0.16f, 0.16f, 1.0f};
inline constexpr engine::Color kGold{0.93f, 0.66f, 0.12f, 1.0f};
inline constexpr engine::Color kBlue{0.16f, 0.42f, 0.82f, 1.0f};
inline constexpr engine::Color kGreen{0.16f, 0.6f, 0.3f, 1.0f};
inline constexpr engine::Color kGrey{0.38f, 0.4f, 0.46f, 1.0f};
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};  // behind a dialog

inline constexpr engine::Color kAccent{0.95f, 0.62f, 0.1f, 1.0f};
inline constexpr engine::Color kDanger{0.82f, 0.16f, 0.14f, 1.0f};
inline constexpr engine::Color kCalm{0.2f, 0.45f, 0.85f, 1.0f};
inline constexpr engine::Color kGood{0.2f, 0.66f, 0.3f, 1.0f};
inline constexpr engine::Color kDeepShade{0.03f, 0.04f, 0.08f, 0.82f};  // title bars, the help screen

}  // namespace content::screens
