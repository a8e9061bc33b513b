// The sound device through SDL_mixer: opens SDL audio (whatever SDL_AUDIODRIVER names), mixes
// clips on 32 channels, and closes it all again.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine::sdl {

// Null (and `error` says why) when no device opens.
std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& error);

}  // namespace engine::sdl
