// The player's settings: music and effects volume, sound on or off ("Sound_Value"), graphics
// (Auto or a level: "Quality_Integer" holds a level only once the player chose one, our own
// "Quality_Auto" says the measured level is wanted), the side the move stick is on and the size
// of the fight pads. Each is read from and written to the stored preferences and applied at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

struct PlayerSettings {
    static constexpr int kAuto = -1;  // graphics: the level measured for the device

    static float musicVolume();  // 0..1
    static void SetMusicVolume(float v);
    static float effectsVolume();
    static void SetEffectsVolume(float v);
    static bool soundOn();
    static void SetSoundOn(bool on);
    static int graphics();  // kAuto or a quality level
    static void SetGraphics(int choice);
    static bool stickOnRight();
    static void SetStickOnRight(bool right);
    static int padSize();  // 0 small, 1 normal, 2 large
    static void SetPadSize(int size);

    // Applies what is stored: the volumes and, when one is stored, the chosen quality level.
    static void ApplyStored();
    // Lays the fight's pads (the object "GameControls") out by the stored side and size.
    static void ApplyPads(engine::GameObject* controls);
};

// One row of the settings panel: a name, the choices it steps through and how it reads and writes
// the current one. The panel shows the rows in order.
struct SettingRow {
    std::string name;
    std::vector<std::string> choices;
    std::function<int()> get;
    std::function<void(int)> set;
};
std::vector<SettingRow> SettingRows();

}  // namespace content
