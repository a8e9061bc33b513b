/*
 * Turns GIF bytes into composited textures with display times, with giflib reading from memory.
 * DecodeNow works in one pass over the file's records: extension blocks fill the pending control
 * block and the loop count, and each image is read as palette indices, drawn onto one running
 * canvas and stored as a texture. A damaged record or a reached cap ends the pass, and the frames
 * finished by then are the result. GetTextureList passes the bytes and callback to the current
 * engine's decode worker, and pendingCount asks that same worker.
 */
#include "services/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "services/detail/GifCompositor.h"
#include "services/detail/GifDecodeWorker.h"

namespace services {

namespace {

// Read cursor over bytes it only borrows. pos stays at or below size, so size - pos cannot wrap.
struct MemorySource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

// giflib's read callback; UserData is the pointer given to DGifOpen. Near the end it returns fewer
// bytes than wanted: with 10 left and 16 wanted it gives 10, then 0, which giflib reports as a
// read error.
int readFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
    auto* src = static_cast<MemorySource*>(gif->UserData);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(wanted), src->size - src->pos);
    if (n == 0) return 0;  // also no copy from the null data of an empty input
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int err = 0;
        DGifCloseFile(gif, &err);
    }
};

// Copies a giflib colour map with every alpha at 255; transparency travels separately, as the
// frame's transparentIndex. A null map gives an empty palette.
detail::GifPalette paletteOf(const ColorMapObject* map) {
    detail::GifPalette palette;
    if (!map) return palette;
    palette.colors.reserve(static_cast<std::size_t>(map->ColorCount));
    for (int i = 0; i < map->ColorCount; ++i)
        palette.colors.push_back({map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue, 255});
    return palette;
}

bool fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Reads the rows of the current image, undoing GIF interlacing (rows in four passes).
bool readIndices(GifFileType* gif, int width, int height, bool interlaced, std::vector<std::uint8_t>& out) {
    out.assign(static_cast<std::size_t>(width) * height, 0);
    auto row = [&](int y) {
        return DGifGetLine(gif, out.data() + static_cast<std::ptrdiff_t>(y) * width, width) == GIF_OK;
    };
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            if (!row(y)) return false;
        return true;
    }
    // Ten rows arrive in the order 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9; each is written
    // straight to its final place.
    constexpr int start[] = {0, 4, 2, 1};
    constexpr int step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
            if (!row(y)) return false;
    return true;
}

}  // namespace

std::optional<DecodedGif> GifDecoder::DecodeNow(const std::uint8_t* data, std::size_t size, std::string* error) {
    // Declared before gif so that it is destroyed after it: giflib keeps a pointer to this object
    // until the file is closed.
    MemorySource source{data, size};
    int openError = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readFromMemory, &openError));
    if (!gif) {
        fail(error, std::string("not a GIF: ") + GifErrorString(openError));
        return std::nullopt;
    }
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        fail(error, "GIF canvas " + std::to_string(width) + "x" + std::to_string(height) + " out of bounds");
        return std::nullopt;
    }

    DecodedGif out;
    out.width = width;
    out.height = height;
    const detail::GifPalette globalPalette = paletteOf(gif->SColorMap);
    detail::GifCompositor compositor(width, height);
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    std::vector<std::uint8_t> indices;
    long long pixels = 0;
    bool nextIsLoopCount = false;

    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) != GIF_OK) break;  // a cut file keeps its whole frames
        if (type == TERMINATE_RECORD_TYPE) break;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif.get(), &code, &ext) != GIF_OK) break;
            bool firstBlock = true;
            while (ext) {
                // ext[0] is the block's length and the data starts at ext + 1. The values wait in
                // control until the next image record uses them.
                if (code == GRAPHICS_EXT_FUNC_CODE && firstBlock) DGifExtensionToGCB(ext[0], ext + 1, &control);
                // The first block names the application; a later block starting with 1 holds the
                // count, low byte first: bytes 5 and 1 give 5 + 256 = 261.
                if (code == APPLICATION_EXT_FUNC_CODE && firstBlock)
                    nextIsLoopCount = ext[0] == 11 && std::memcmp(ext + 1, "NETSCAPE2.0", 11) == 0;
                else if (code == APPLICATION_EXT_FUNC_CODE && nextIsLoopCount && ext[0] >= 3 && ext[1] == 1)
                    out.repeatCount = ext[2] | (ext[3] << 8);
                firstBlock = false;
                // A break here would leave only the inner loop, so the failure is passed on
                // through type, which ends the record loop below.
                if (DGifGetExtensionNext(gif.get(), &ext) != GIF_OK) {
                    ext = nullptr;
                    type = TERMINATE_RECORD_TYPE;
                }
            }
            nextIsLoopCount = false;
            if (type == TERMINATE_RECORD_TYPE) break;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) != GIF_OK) break;
        const GifImageDesc& desc = gif->Image;
        if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > kMaxSide || desc.Height > kMaxSide) break;
        if (!readIndices(gif.get(), desc.Width, desc.Height, desc.Interlace, indices)) break;
        // The sum includes the frame about to be added: two 4096x4096 frames reach exactly
        // 33,554,432 pixels and fit, a third does not.
        if (static_cast<int>(out.frames.size()) >= kMaxFrames ||
            pixels + static_cast<long long>(width) * height > kMaxTotalPixels)
            break;

        const detail::GifPalette localPalette = paletteOf(desc.ColorMap);
        detail::GifFrameRecord frame;
        frame.left = desc.Left;
        frame.top = desc.Top;
        frame.width = desc.Width;
        frame.height = desc.Height;
        // The record borrows the index buffer and a palette. Both must stay unchanged until Draw
        // returns; the buffer is overwritten by the next image.
        frame.indices = indices.data();
        frame.palette = desc.ColorMap ? &localPalette : &globalPalette;
        frame.transparentIndex = control.TransparentColor;
        frame.disposal = static_cast<detail::GifDisposal>(std::clamp(control.DisposalMode, 0, 3));

        // Made empty: the pixels come in whole from the canvas.
        auto texture = std::make_shared<engine::Texture2D>(1, 1);
        texture->SetPixels32(compositor.Draw(frame), width, height);
        // DelayTime is in hundredths of a second: 1 becomes 0.1 s, 2 stays 0.02 s.
        const float delay = control.DelayTime < 2 ? kDefaultDelay : control.DelayTime / 100.0f;
        out.frames.push_back({std::move(texture), delay});
        pixels += static_cast<long long>(width) * height;
        // A control block applies to the one image that follows it.
        control = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
    if (out.frames.empty()) {
        fail(error, "GIF has no whole frame");
        return std::nullopt;
    }
    return out;
}

void GifDecoder::GetTextureList(std::vector<std::uint8_t> bytes, Callback callback, GifFilterMode, GifWrapMode,
                                bool outputDebugLog) {
    if (outputDebugLog) engine::Debug::Log("GIF decode of " + std::to_string(bytes.size()) + " bytes");
    detail::GifDecodeWorker* worker = detail::GifDecodeWorker::ForCurrentEngine();
    if (!worker) {
        engine::Debug::LogError("GIF decode: no decode worker on this engine (services::AddEngineSystems); dropped");
        return;
    }
    worker->Submit(std::move(bytes), std::move(callback));
}

int GifDecoder::pendingCount() {
    auto* worker = detail::GifDecodeWorker::ForCurrentEngine();
    return worker ? worker->pending() : 0;
}

}  // namespace services
