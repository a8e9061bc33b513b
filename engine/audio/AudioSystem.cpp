/*
 * Chooses the sound output when the system is built and keeps it for the system's life. The
 * constructor tries the opener stored by UseDevice, so that must be set beforehand, and otherwise
 * installs a NullAudioBackend; backend_ is therefore never null afterwards, and the other methods
 * use it unchecked.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
AudioDeviceOpener& deviceOpener() {
    static AudioDeviceOpener open = nullptr;
    return open;
}
}  // namespace

void AudioSystem::UseDevice(AudioDeviceOpener open) { deviceOpener() = open; }

AudioSystem::AudioSystem(AudioOutput output) {
    AudioJournal::Clear();
    AudioClip::ClearCache();
    // The journal, the clip cache and this level are static and outlive a system, so they are
    // reset to keep an earlier run from showing in this one.
    AudioListener::volume = 1.0f;
    if (output == AudioOutput::Device) {
        std::string error;
        if (AudioDeviceOpener open = deviceOpener())
            backend_ = open(error);
        else
            error = "no sound back end was handed in";
        if (backend_) {
            Debug::Log("audio: device open");
        } else {
            Debug::LogWarning("audio: cannot open a device: " + error);
        }
    }
    if (!backend_) {
        backend_ = std::make_unique<NullAudioBackend>();
        Debug::Log("audio: no device, running silent");
    }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::EndFrame() {
    // Polling here is what lets callers change the plain volume fields directly, without a setter.
    for (AudioSource* s : FindObjectsOfType<AudioSource>()) s->RefreshVolumes();
}

}  // namespace engine

namespace engine {

void AudioSystem::OnApplicationPause(bool paused) {
    paused_ = paused;
    backend_->SetPaused(paused);
}

}  // namespace engine
