// The global audio player (resource "AudioPlayer"): plays one music track by name, looping, and
// sound effects by name at a world position. Sounds are looked up by name in the game's audio
// folder ("Audio/<name>.wav"); the volumes come from the "GameSettings" asset when the player
// wakes. An unknown name is logged once and plays nothing.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace kit {

class AudioPlayer : public engine::Cloneable<AudioPlayer, engine::MonoBehaviour> {
public:
    float musicVolume = 0.25f;  // 0..1, from GameSettings.MusicVolume
    float sfxVolume = 0.9f;     // 0..1, from GameSettings.SFXVolume

    // Replaces the running track. An empty name stops the music.
    void playMusic(const std::string& name);
    void stopMusic();
    // An empty name plays nothing (fighters leave optional voices empty).
    void playSFX(const std::string& name, engine::Vector3 position);

    // The track now playing, empty when none.
    const std::string& currentMusic() const { return currentMusic_; }

    void Awake() override;

private:
    std::string currentMusic_;
};

}  // namespace kit
