// The sound output. With AudioOutput::Device it opens the device through the opener the platform
// back end handed in (UseDevice); when none opens, or with AudioOutput::Silent (headless runs), it goes on
// silently and logs "audio: no device, running silent" once. Either way sources keep time and
// the journal records every play. Each frame it re-levels playing sounds to their source's
// volume and AudioListener::volume. Add it with engine.AddSystem<engine::AudioSystem>().
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"

namespace engine {

enum class AudioOutput { Device, Silent };

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(AudioOutput output = AudioOutput::Device);
    // The device systems made later open (null: none, every AudioOutput::Device run is silent).
    static void UseDevice(AudioDeviceOpener open);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when a device plays the sounds.
    bool audible() const { return backend_->audible(); }
    AudioBackend& backend() { return *backend_; }

    void EndFrame() override;
    // The device holds every voice while the app is in the background.
    void OnApplicationPause(bool paused) override;
    bool paused() const { return paused_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    bool paused_ = false;
};

}  // namespace engine
