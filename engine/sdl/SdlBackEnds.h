// The SDL back ends the subsystems are handed at start: SDL_image for the pictures' decoding and
// encoding, SDL_ttf for the labels' glyphs, SDL_mixer for the sound device and SDL's file access
// for the data reader. The window (WindowSystem) and device input (SdlInput) are added by whoever
// opens a display.
#pragma once

namespace engine::sdl {

// Call once at start, before the engine's systems are added.
void UseSdlBackEnds();
// Only the picture codec, for programs that decode or encode pictures but show and play nothing
// (the tools); UseSdlBackEnds hands it in too.
void UseSdlImageCodec();

}  // namespace engine::sdl
