/*
 * Turns UTF-8 strings into RGBA textures with SDL_ttf. Rasterize gets an open face for the weight
 * and size from font(), renders the text in white, converts the surface to a fixed byte order and
 * copies it into a Texture2D. The library state, the open faces and the font file bytes sit in one
 * cache that is filled on first use and kept until the process exits. Nothing locks that cache, so
 * calls must come from one thread at a time.
 */
#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/DataFiles.h"

namespace engine::sdl {

namespace {
// A font file of a few hundred KiB; nothing near this is one.
constexpr std::size_t kMaxFontBytes = 16u << 20;

// The app's own copy comes first (it ships one on Android); the system's otherwise.
std::string fontPath(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    namespace fs = std::filesystem;
    if (!Application::dataPath.empty()) {
        fs::path own = fs::path(Application::dataPath) / "Fonts" / file;
        if (DataFiles::Exists(own.string())) return own.string();
    }
    // Returned without an existence check; if this file is absent too, the read fails and the log
    // names this path.
    return (fs::path("/usr/share/fonts/truetype/dejavu") / file).string();
}

// Faces are keyed by weight and size, file bytes by weight alone: bold at 24 and at 32 pixels are
// two faces over one buffer.
struct FontCache {
    bool initTried = false;
    bool ready = false;
    bool missingLogged = false;
    std::map<std::pair<bool, int>, TTF_Font*> fonts;
    // The open fonts read from these bytes as they draw: they live as long as the cache.
    std::map<bool, DataFile> files;
    // The maps are destroyed after this body, so each face closes while its bytes still exist, and
    // before TTF_Quit ends the library.
    ~FontCache() {
        for (auto& [key, f] : fonts)
            if (f) TTF_CloseFont(f);
        if (ready) TTF_Quit();
    }
};
FontCache& cache() {
    static FontCache c;
    return c;
}

TTF_Font* font(bool bold, int size) {
    FontCache& c = cache();
    if (!c.initTried) {
        // Set before the attempt, so a failed start is logged once and not repeated for every
        // label.
        c.initTried = true;
        c.ready = TTF_Init() == 0;
        if (!c.ready) Debug::LogError(std::string("text: cannot start the font renderer: ") + TTF_GetError());
    }
    if (!c.ready) return nullptr;
    auto key = std::make_pair(bold, size);
    if (auto it = c.fonts.find(key); it != c.fonts.end()) return it->second;
    auto file = c.files.find(bold);
    // A failed read is stored as well, so each weight's file is read at most once.
    if (file == c.files.end()) file = c.files.emplace(bold, DataFiles::Read(fontPath(bold), kMaxFontBytes)).first;
    TTF_Font* f = nullptr;
    std::string why = file->second.error;
    if (file->second.ok()) {
        const std::vector<std::uint8_t>& bytes = file->second.bytes;
        // The 1 makes SDL_ttf close the stream itself, even when opening fails. The bytes stay
        // with the cache, and adding the other weight does not move them because map nodes keep
        // their address.
        f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
        if (!f) why = TTF_GetError();
    }
    if (!f && !c.missingLogged) {
        c.missingLogged = true;
        Debug::LogError("text: cannot open font " + fontPath(bold) + ": " + why);
    }
    // A null is cached too: a size that failed to open returns null from then on without another
    // attempt.
    c.fonts[key] = f;
    return f;
}
}  // namespace

std::shared_ptr<Texture2D> SdlTextRasterizer::Rasterize(const std::string& utf8, int pixelSize, bool bold,
                                                        int wrapWidth, TextLineAlign align) {
    if (utf8.empty() || pixelSize <= 0) return nullptr;
    TTF_Font* f = font(bold, pixelSize);
    if (!f) return nullptr;
    // Alignment is state of the shared face, so it is set on every call; otherwise the previous
    // text's alignment would carry over.
    TTF_SetFontWrappedAlign(f, align == TextLineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                               : align == TextLineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    // One line that fits renders tight; wrapped text comes back as wide as the wrap width, with
    // each line aligned inside it.
    int lineWidth = 0;
    // With a wrap width of 200, a 180 pixel line gives a tight texture and a 240 pixel line is
    // wrapped. A newline always takes the wrapped path, where a width of 0 breaks at newlines
    // only.
    bool oneLine = utf8.find('\n') == std::string::npos && TTF_SizeUTF8(f, utf8.c_str(), &lineWidth, nullptr) == 0 &&
                   (wrapWidth <= 0 || lineWidth <= wrapWidth);
    SDL_Surface* rendered =
        oneLine ? TTF_RenderUTF8_Blended(f, utf8.c_str(), white)
                : TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), white, static_cast<Uint32>(wrapWidth));
    if (!rendered) return nullptr;  // e.g. only spaces: nothing to draw
    // RGBA32 means the bytes lie in memory as R, G, B, A on any endianness, which the copy below
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded, so the source steps by pitch while the destination is
        // packed: at width 5, pixel (2, 1) goes to index 7.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + x * 4;
            pixels[static_cast<size_t>(y * rgba->w + x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    SDL_UnlockSurface(rgba);
    auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
    tex->SetPixels32(std::move(pixels), rgba->w, rgba->h);
    tex->Apply();
    SDL_FreeSurface(rgba);
    return tex;
}

}  // namespace engine::sdl
