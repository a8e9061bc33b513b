// Plays clips from an object: one main clip (Play / Stop, optionally looping) and any number of
// overlapping one-shots. A sound counts as playing for its clip's length in real time (unscaled:
// pausing the game does not stretch it), heard or not, so game logic behaves the same with a
// device and without. Every start is written to the AudioJournal.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource, Behaviour> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;  // 0..1
    // Plays `clip` whenever the source becomes active and enabled.
    bool playOnAwake = true;

    // Starts `clip` from the beginning (replacing the main clip if it was playing).
    void Play();
    // Plays a clip once over whatever else plays, at volume times `volumeScale`.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot.
    void Stop();
    bool isPlaying() const;

    // Plays a clip once from a temporary object at `position`, removed when the clip ends.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine bookkeeping: puts the current volumes on the voices still sounding.
    void RefreshVolumes();

private:
    struct Voice {
        int handle = -1;
        double endTime = 0.0;  // unscaled seconds; loops never end
        bool loop = false;
        bool oneShot = false;
        float scale = 1.0f;
        float appliedVolume = -1.0f;
    };
    void start(const std::shared_ptr<AudioClip>& c, float scale, bool looping, bool oneShot);
    void dropFinished();

    std::vector<Voice> voices_;
};

}  // namespace engine
