// One window frame captured for a test: the engine runs one frame and the window hands back what
// it drew (null when the capture failed). With RINGSIDE_KEEP_SCREENSHOTS=folder, a capture given
// a name is also kept there as <name>.png, for a look.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/platform/StoredFile.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/TestEngine.h"

namespace engine::testing {

inline std::shared_ptr<Texture2D> CaptureFrame(TestEngine& t, sdl::WindowSystem& window,
                                               const std::string& keepAs = "") {
    window.CaptureNextFrame();
    t.step();
    auto frame = window.capturedFrame();
    if (const char* dir = std::getenv("RINGSIDE_KEEP_SCREENSHOTS"); frame && dir && *dir && !keepAs.empty()) {
        WriteFileAtomically(std::filesystem::path(dir) / (keepAs + ".png"), frame->EncodeToPNG());
    }
    return frame;
}

}  // namespace engine::testing
