#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlAudio.h"

namespace engine {

AudioSystem::AudioSystem(AudioOutput output) {
    AudioJournal::Clear();
    AudioClip::ClearCache();
    AudioListener::volume = 1.0f;
    if (output == AudioOutput::Device) {
        std::string error;
        backend_ = sdl::OpenMixerBackend(error);
        if (backend_) {
            Debug::Log("audio: device open");
        } else {
            Debug::LogWarning("audio: cannot open a device: " + error);
        }
    }
    if (!backend_) {
        backend_ = std::make_unique<detail::NullAudioBackend>();
        Debug::Log("audio: no device, running silent");
    }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::EndFrame() {
    for (AudioSource* s : FindObjectsOfType<AudioSource>()) s->RefreshVolumes();
}

}  // namespace engine
