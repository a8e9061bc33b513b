// The SDL back ends the subsystems are handed at start: SDL_ttf for the labels' glyphs,
// SDL_mixer for the sound device and SDL's file access for the data reader. The window (WindowSystem) and device input
// (SdlInput) are added by whoever opens a display.
#pragma once

namespace engine::sdl {

// Call once at start, before the engine's systems are added.
void UseSdlBackEnds();

}  // namespace engine::sdl
