// Music on an AudioSource of the player's own object; effects as one-shots at a point.
#include "kit/AudioPlayer.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "kit/GameSettings.h"

namespace kit {

void AudioPlayer::Awake() {
    // Without the asset the defaults from the header, 0.7 and 0.9, stay in force.
    if (auto settings = engine::Resources::Load<GameSettings>("GameSettings")) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
}

void AudioPlayer::playMusic(const std::string& name) {
    if (name.empty()) {
        stopMusic();
        return;
    }
    auto clip = engine::AudioClip::Load(name);
    // Leaving before the source is touched keeps the running track and its name as they were.
    if (!clip) return;  // AudioClip::Load has logged the missing name
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) {
        source = gameObject().AddComponent<engine::AudioSource>();
        // The source is created on first use and then reused; playback is started by the Play call
        // below.
        source->playOnAwake = false;
    }
    source->clip = clip;
    source->loop = true;
    // Copied at start, so changing musicVolume later reaches the music only at the next playMusic.
    source->volume = musicVolume;
    source->Play();
    currentMusic_ = name;
}

void AudioPlayer::stopMusic() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
    // Cleared even without a source, so currentMusic never names a stopped track.
    currentMusic_.clear();
}

void AudioPlayer::playSFX(const std::string& name, engine::Vector3 position) {
    if (name.empty()) return;
    if (auto clip = engine::AudioClip::Load(name)) engine::AudioSource::PlayClipAtPoint(clip, position, sfxVolume);
}

}  // namespace kit
