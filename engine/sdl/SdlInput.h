// SDL's side of input: turns keyboard, mouse, touch and game-controller events into the engine's
// input state. The window system calls HandleInputEvent for every event it pumps, after the
// InputSystem has opened the frame.
#pragma once

union SDL_Event;

namespace engine::sdl {

// Starts SDL's game-controller support (hot-plug events follow) and lets the Android back button
// through as a key. Call once after SDL_Init.
bool InitInput();
// Closes the open controllers.
void ShutdownInput();
// True when the event was an input event and has been applied to this frame.
bool HandleInputEvent(const SDL_Event& event);

}  // namespace engine::sdl
