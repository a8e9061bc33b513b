/*
 * Connects the engine's subsystems to their SDL implementations, each registered through the
 * subsystem's own static hook. Nothing is kept here.
 */
#include "engine/sdl/SdlBackEnds.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/platform/DataFiles.h"
#include "engine/render/ImageCodec.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlFileReader.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/SdlText.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::sdl {

void UseSdlBackEnds() {
    UseSdlImageCodec();
    TextRasterizer::Use(std::make_shared<SdlTextRasterizer>());
    // Passes the function rather than an opened backend, leaving the call that opens the device to
    // AudioSystem.
    AudioSystem::UseDevice(&OpenMixerBackend);
    DataFiles::UseFileReader(std::make_shared<SdlFileReader>());
}

void UseSdlImageCodec() { ImageCodec::Use(std::make_shared<SdlImageCodec>()); }

}  // namespace engine::sdl
