// The data reader's file access through SDL_RWops: on a phone a relative path reads the app
// package's assets, on a desktop a file.
#pragma once

#include "engine/core/platform/DataFiles.h"

namespace engine::sdl {

class SdlFileReader final : public DataFileReader {
public:
    DataFile Read(const std::string& path, std::size_t maxBytes) override;
    bool Exists(const std::string& path) override;
};

}  // namespace engine::sdl
