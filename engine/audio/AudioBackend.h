// Where sounds go: a device, or nowhere. The engine keeps time and state itself; a backend only
// starts, stops and re-levels voices. The audio layer names no device library: the platform back
// end hands its opener in at start (AudioSystem::UseDevice).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A handle for Stop and SetVolume, or -1 when nothing is heard.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int handle) = 0;
    virtual void SetVolume(int handle, float volume) = 0;
    // Holds every playing voice where it is (the app went to the background), or lets them go on.
    virtual void SetPaused(bool paused) = 0;
    virtual bool audible() const = 0;
};

class NullAudioBackend : public AudioBackend {
public:
    int Play(const AudioClip&, float, bool) override { return -1; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetPaused(bool) override {}
    bool audible() const override { return false; }
};

// Opens the sound device: null (and `error` says why) when none opens.
using AudioDeviceOpener = std::unique_ptr<AudioBackend> (*)(std::string& error);

}  // namespace engine
