/*
 * Installs a ready text rasterizer, but gives the audio system the function that opens the sound
 * device rather than an opened device.
 */
#include "engine/sdl/SdlBackEnds.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlText.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::sdl {

void UseSdlBackEnds() {
    TextRasterizer::Use(std::make_shared<SdlTextRasterizer>());
    AudioSystem::UseDevice(&OpenMixerBackend);
}

}  // namespace engine::sdl
