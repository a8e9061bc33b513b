// The settings asset the fight loads by the name "GameSettings": time scale and frame rate for the
// fight set-up, the two volumes for the audio player, the frame-rate counter switch.
#pragma once

namespace kit {

struct GameSettings {
    float timeScale = 1.0f;
    int framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = 0.25f;  // 0..1: low, so every blow is heard over the fight music
    float SFXVolume = 0.9f;     // 0..1
};

}  // namespace kit
