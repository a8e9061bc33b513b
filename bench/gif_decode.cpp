// GIF decoders side by side: giflib through our decoder (composited RGBA frames as textures),
// SDL2_image's animation loader and stb's animated GIF loader, in megapixels per second (all
// frames counted). Two sets: the house-ad GIFs as shipped (a kept background and a moving figure
// in sub-rectangles with "restore previous" disposal; Debian's stb crashes on these, so it is left
// out there) and the same animations re-encoded as whole frames, which all three decode.
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "services/GifDecoder.h"

namespace {

namespace fs = std::filesystem;

struct GifFile {
    std::vector<std::uint8_t> bytes;
    long long pixels = 0;  // width * height * frames
};

// The composited frames of a GIF written again as whole frames (6x6x6 colour cube).
std::vector<std::uint8_t> wholeFrames(const services::DecodedGif& gif) {
    const auto path = fs::temp_directory_path() / ("ringside-bench-" + std::to_string(::getpid()) + ".gif");
    int err = 0;
    GifFileType* out = EGifOpenFileName(path.c_str(), false, &err);
    GifColorType colors[256] = {};
    for (int i = 0; i < 216; ++i)
        colors[i] = {static_cast<GifByteType>(i / 36 * 51), static_cast<GifByteType>(i / 6 % 6 * 51),
                     static_cast<GifByteType>(i % 6 * 51)};
    ColorMapObject* map = GifMakeMapObject(256, colors);
    EGifPutScreenDesc(out, gif.width, gif.height, 8, 0, map);
    std::vector<GifPixelType> row(static_cast<std::size_t>(gif.width));
    for (const auto& f : gif.frames) {
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, static_cast<int>(f.m_delaySec * 100),
                                 NO_TRANSPARENT_COLOR};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(out, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EGifPutImageDesc(out, 0, 0, gif.width, gif.height, false, nullptr);
        for (int y = 0; y < gif.height; ++y) {
            for (int x = 0; x < gif.width; ++x) {
                const auto c = f.m_texture2d->GetPixel(x, y);
                auto q = [](std::uint8_t v) { return (v + 25) / 51; };
                row[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(q(c.r) * 36 + q(c.g) * 6 + q(c.b));
            }
            EGifPutLine(out, row.data(), gif.width);
        }
    }
    GifFreeMapObject(map);
    EGifCloseFile(out, &err);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    fs::remove(path);
    return bytes;
}

const std::vector<GifFile>& files(bool whole) {
    auto load = [](bool whole) {
        std::vector<GifFile> out;
        std::vector<fs::path> paths;
        const fs::path source = RINGSIDE_SOURCE_DIR;
        for (const auto& e : fs::directory_iterator(source / "assets/config/server/gif")) paths.push_back(e.path());
        paths.push_back(source / "tests/engine/data/render_quads.gif");
        for (const auto& p : paths) {
            std::ifstream in(p, std::ios::binary);
            GifFile f;
            f.bytes.assign(std::istreambuf_iterator<char>(in), {});
            auto decoded = services::GifDecoder::DecodeNow(f.bytes.data(), f.bytes.size());
            if (!decoded) std::abort();
            f.pixels = static_cast<long long>(decoded->width) * decoded->height *
                       static_cast<long long>(decoded->frames.size());
            if (whole) f.bytes = wholeFrames(*decoded);
            out.push_back(std::move(f));
        }
        return out;
    };
    static const std::vector<GifFile> shipped = load(false);
    static const std::vector<GifFile> rewritten = load(true);
    return whole ? rewritten : shipped;
}

template <class Decode>
void run(benchmark::State& state, Decode decode) {
    long long pixels = 0;
    for (auto _ : state) {
        for (const auto& f : files(state.range(0) != 0)) {
            decode(f);
            pixels += f.pixels;
        }
    }
    state.counters["Mpx/s"] = benchmark::Counter(static_cast<double>(pixels) / 1e6, benchmark::Counter::kIsRate);
}

void BM_giflib_ours(benchmark::State& state) {
    run(state, [](const GifFile& f) {
        auto d = services::GifDecoder::DecodeNow(f.bytes.data(), f.bytes.size());
        benchmark::DoNotOptimize(d);
    });
}

void BM_sdl2_image(benchmark::State& state) {
    run(state, [](const GifFile& f) {
        SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
        IMG_Animation* anim = IMG_LoadAnimation_RW(rw, 1);
        if (!anim) std::abort();
        benchmark::DoNotOptimize(anim->frames[0]->pixels);
        IMG_FreeAnimation(anim);
    });
}

void BM_stb(benchmark::State& state) {
    run(state, [](const GifFile& f) {
        int* delays = nullptr;
        int w = 0, h = 0, frames = 0, comp = 0;
        stbi_uc* px = stbi_load_gif_from_memory(f.bytes.data(), static_cast<int>(f.bytes.size()), &delays, &w, &h,
                                                &frames, &comp, 4);
        if (!px) std::abort();
        benchmark::DoNotOptimize(px);
        stbi_image_free(px);
        free(delays);
    });
}

}  // namespace

// Argument 0: the GIFs as shipped; 1: re-encoded as whole frames.
BENCHMARK(BM_giflib_ours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sdl2_image)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stb)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
