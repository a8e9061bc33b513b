/*
 * Starts, times and re-levels the sounds of one object. Play and PlayOneShot both go through
 * start, which adds a Voice with its end time, hands the clip to the AudioSystem's backend if
 * there is one, and writes the journal. Whether a voice is playing is decided by the clock, not by
 * asking the backend. RefreshVolumes, which AudioSystem calls at the end of a frame, drops expired
 * voices and passes on changed levels.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Null when there is no engine or no audio system; callers then skip the device but still keep
// their voice list.
AudioBackend* backend() {
    if (!Engine::exists()) return nullptr;
    AudioSystem* s = Engine::current().GetSystem<AudioSystem>();
    return s ? &s->backend() : nullptr;
}
}  // namespace

// A copy starts silent: sounds belong to the object that started them.
AudioSource::AudioSource(const AudioSource& o)
    : Cloneable<AudioSource, Behaviour>(o), clip(o.clip), loop(o.loop), volume(o.volume), playOnAwake(o.playOnAwake) {}

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    if (!clip) return;
    // Only the main clip restarts; one-shots carry on.
    auto main = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.oneShot; });
    if (main != voices_.end()) {
        if (auto* b = backend()) b->Stop(main->handle);
        // start appends a new voice, so the old one has to go first to keep at most one main voice
        // in the list.
        voices_.erase(main);
    }
    start(clip, 1.0f, loop, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    start(oneShot, volumeScale, false, true);
}

void AudioSource::start(const std::shared_ptr<AudioClip>& c, float scale, bool looping, bool oneShot) {
    dropFinished();
    // Clamped before the listener's level is applied: volume 0.8 with scale 2 gives 1, heard at
    // 0.5 under a listener level of 0.5.
    float level = std::clamp(volume * scale, 0.0f, 1.0f);
    Voice v;
    v.loop = looping;
    v.oneShot = oneShot;
    v.scale = scale;
    // Infinity lets loops share the ordinary time checks, since no clock value reaches it.
    v.endTime = looping ? std::numeric_limits<double>::infinity() : Time::unscaledTimeD + c->length;
    AudioBackend* b = backend();
    if (b) {
        v.appliedVolume = level * AudioListener::LevelFor(looping);
        v.handle = b->Play(*c, v.appliedVolume, looping);
    }
    voices_.push_back(v);
    // The journal gets the level before the listener's share, with the master volume beside it.
    AudioJournal::Record({c->name, gameObject().name, level, AudioListener::volume, looping, oneShot,
                          Time::unscaledTimeD, v.handle >= 0});
}

void AudioSource::Stop() {
    if (auto* b = backend())
        for (const Voice& v : voices_) b->Stop(v.handle);
    voices_.clear();
}

bool AudioSource::isPlaying() const {
    double now = Time::unscaledTimeD;
    // Expired voices may still be in the list, so the end times are compared instead of testing
    // for an empty list.
    return std::any_of(voices_.begin(), voices_.end(), [now](const Voice& v) { return now < v.endTime; });
}

void AudioSource::dropFinished() {
    double now = Time::unscaledTimeD;
    std::erase_if(voices_, [now](const Voice& v) { return now >= v.endTime; });
}

void AudioSource::RefreshVolumes() {
    dropFinished();
    AudioBackend* b = backend();
    if (!b) return;
    for (Voice& v : voices_) {
        float level = std::clamp(volume * v.scale, 0.0f, 1.0f) * AudioListener::LevelFor(v.loop);
        if (level == v.appliedVolume) continue;
        v.appliedVolume = level;
        b->SetVolume(v.handle, level);
    }
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& c, Vector3 position, float vol) {
    if (!c) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    auto* src = go->AddComponent<AudioSource>();
    // Cleared so that a later OnEnable does not start the clip again; the explicit Play below is
    // the one start.
    src->playOnAwake = false;
    src->clip = c;
    src->volume = vol;
    src->Play();
    Destroy(go, c->length);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// The voices are forgotten, not held: enabling again starts the main clip from the beginning if
// playOnAwake is set, and one-shots do not come back.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
