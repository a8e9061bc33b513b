/*
 * Converts between encoded pictures in memory and packed RGBA pixels using SDL_image. Decode loads
 * from a read-only memory stream, converts whatever format arrives to RGBA and copies it out row
 * by row. Both encoders go through encode, which wraps the caller's pixels in a surface and saves
 * it to a custom stream that writes into a byte vector. Failure gives an empty optional or an
 * empty vector.
 */
#include "engine/sdl/SdlImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine::sdl {

namespace {
// An SDL stream that appends to a byte vector (SDL has none that grows).
struct VectorSink {
    std::vector<std::uint8_t>* out;
    // The next write position, which may lie before or beyond the end of the vector.
    std::size_t pos = 0;
};

Sint64 sinkSize(SDL_RWops* rw) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    return static_cast<Sint64>(s->out->size());
}
// Seeking past the end is allowed and does not grow the vector; the next write does, filling the
// gap with zeros.
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->pos) : sinkSize(rw);
    Sint64 target = base + offset;
    if (target < 0) return -1;
    s->pos = static_cast<std::size_t>(target);
    return target;
}
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    std::size_t n = size * count;
    // Grows only by what reaches past the end. At position 4 of 10 bytes, writing 8 resizes to 12
    // and overwrites the last 6 old bytes.
    if (s->pos + n > s->out->size()) s->out->resize(s->pos + n);
    std::memcpy(s->out->data() + s->pos, data, n);
    s->pos += n;
    return count;
}
// Frees only the stream object; the sink and its vector belong to encode.
int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

void ensureImageLibrary() {
    // A static initialiser runs once, even when several threads arrive together.
    static const bool ready = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)ready;
}
}  // namespace

std::optional<DecodedImage> SdlImageCodec::Decode(const std::uint8_t* data, std::size_t size) {
    // SDL takes the length as an int, so larger inputs are refused before the cast.
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    ensureImageLibrary();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return std::nullopt;
    // The 1 makes SDL_image close the stream, on failure too.
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) return std::nullopt;
    // Checked before the conversion and the pixel vector allocate memory for the full size.
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxSide || decoded->h > kMaxSide) {
        SDL_FreeSurface(decoded);
        return std::nullopt;
    }
    // A GIF's transparent colour arrives as a colour key; conversion turns it into alpha 0.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return std::nullopt;
    DecodedImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.pixels.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
    SDL_LockSurface(rgba);
    for (int y = 0; y < img.height; ++y) {
        // Rows are found by pitch, which is in bytes and may exceed width * 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&img.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width)], row,
                    static_cast<std::size_t>(img.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

namespace {
enum class Format { Png, Jpg };

std::vector<std::uint8_t> encode(const std::vector<Color32>& pixels, int width, int height, Format format,
                                 int quality) {
    std::vector<std::uint8_t> out;
    // The surface reads width * height pixels straight from the vector, so the count must match
    // exactly.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return out;
    ensureImageLibrary();
    static_assert(sizeof(Color32) == 4, "pixels are packed RGBA bytes");
    // The surface borrows the pixels without copying them; the const_cast only satisfies SDL's
    // signature, as saving just reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return out;
    }
    // Lives on the stack, which is enough because the save call closes the stream before
    // returning.
    VectorSink sink{&out};
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    int rc = format == Format::Png ? IMG_SavePNG_RW(surface, rw, 1) : IMG_SaveJPG_RW(surface, rw, 1, quality);
    SDL_FreeSurface(surface);
    // Drops whatever was written before the failure, so callers never get a truncated picture.
    if (rc != 0) out.clear();
    return out;
}
}  // namespace

std::vector<std::uint8_t> SdlImageCodec::EncodePng(const std::vector<Color32>& pixels, int width, int height) {
    // The quality of 0 is unused for PNG.
    return encode(pixels, width, height, Format::Png, 0);
}

std::vector<std::uint8_t> SdlImageCodec::EncodeJpg(const std::vector<Color32>& pixels, int width, int height,
                                                   int quality) {
    return encode(pixels, width, height, Format::Jpg, std::clamp(quality, 1, 100));
}

}  // namespace engine::sdl
