// The settings panel over the current screen (the main menu's SETTINGS button, the pause card's):
// one row per setting with buttons that step through its choices, applied and stored at once, and
// CLOSE (also the back key), which returns to the screen below.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Opens the panel in the current scene (made on first use there); returns its root.
engine::GameObject* OpenSettingsPanel();

}  // namespace content
