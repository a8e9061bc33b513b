// The ears of the scene (on the main camera). `volume` is the master level every source is
// heard at (0 silences the game without stopping anything).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Cloneable<AudioListener, Behaviour> {
public:
    static inline float volume = 1.0f;
};

}  // namespace engine
