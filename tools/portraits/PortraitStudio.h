// The portrait studio: renders a fighter's picture for the selection cards and the HUD with the
// game's own renderer. The fighter is the game's figure in its idle pose, turned three-quarters
// to the camera, framed head and chest from its own head joint; a warm key light and, in a second
// pass added on top, a cool rim light from behind; a backdrop in the selection screen's colours.
// Needs an engine with a window (SDL's offscreen driver serves) and its animation system.
#pragma once

#include <memory>
#include <string>

#include "content/FighterDefinition.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/WindowSystem.h"

namespace portraits {

struct PortraitShot {
    int size = 256;           // the picture is size x size pixels
    int supersample = 2;      // rendered at size * supersample, then averaged down
    bool withFighter = true;  // false: the empty stage (the background alone)
};

// The window a studio renders in must be size * supersample square.
engine::sdl::WindowOptions StudioWindow(const PortraitShot& shot);

// Builds the stage, renders the two passes, removes the stage again. Null (with the reason in
// `error`) when the window is not open or not of the shot's size.
std::shared_ptr<engine::Texture2D> RenderPortrait(engine::Engine& engine, engine::sdl::WindowSystem& window,
                                                  const content::FighterDefinition& fighter, const PortraitShot& shot,
                                                  std::string& error);

// Writes the PNG next to its place and renames it there, so a picture is never half written and
// a link planted under the name is replaced, not followed. False with the reason in `error`.
bool WritePortrait(const engine::Texture2D& picture, const std::string& path, std::string& error);

}  // namespace portraits
