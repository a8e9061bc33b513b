// The ears of the scene (on the main camera). `volume` is the master level every source is
// heard at (0 silences the game without stopping anything). Under it, looping sounds (music and
// ambience) are heard at `musicVolume` and the others (effects, clicks) at `effectsVolume`.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Cloneable<AudioListener, Behaviour> {
public:
    static inline float volume = 1.0f;
    static inline float musicVolume = 1.0f;
    static inline float effectsVolume = 1.0f;
    // What a voice is heard at under the listener.
    static float LevelFor(bool looping) { return volume * (looping ? musicVolume : effectsVolume); }
};

}  // namespace engine
