/*
 * Reads whole files into memory through SDL streams, with a size limit, and reports failure as
 * text in the result rather than by throwing.
 */
#include "engine/sdl/SdlFileReader.h"

#include <SDL.h>

namespace engine::sdl {

DataFile SdlFileReader::Read(const std::string& path, std::size_t maxBytes) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return {{}, "no such file: " + path};
    DataFile out;
    const Sint64 size = SDL_RWsize(rw);
    // The negative error value must be caught before the unsigned cast below, which would make it
    // look like a huge file.
    if (size < 0) {
        out.error = "cannot read " + path + ": " + SDL_GetError();
    } else if (static_cast<Uint64>(size) > maxBytes) {
        out.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        out.bytes.resize(static_cast<std::size_t>(size));
        std::size_t got = 0;
        // One read may deliver less than asked, so it continues until the buffer is full or
        // nothing more comes.
        while (got < out.bytes.size()) {
            const std::size_t n = SDL_RWread(rw, out.bytes.data() + got, 1, out.bytes.size() - got);
            if (n == 0) break;
            got += n;
        }
        if (got != out.bytes.size()) out.error = "cannot read " + path + " whole";
    }
    SDL_RWclose(rw);
    // A failed read never hands out partial bytes.
    if (!out.error.empty()) out.bytes.clear();
    return out;
}

bool SdlFileReader::Exists(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

}  // namespace engine::sdl
