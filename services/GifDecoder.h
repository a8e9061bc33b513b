// Decodes GIF bytes into fully composited RGBA frames with their display times (giflib). The
// decoding runs on a worker thread; the completion callback runs on the main loop at the end of a
// later frame, so callers never see a half-made animation or touch a texture off the main thread. Bytes that are no
// GIF, or GIFs beyond the size and frame caps, complete with no frame list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/GifAnimation.h"

namespace services {

enum class GifFilterMode { Point, Bilinear };
enum class GifWrapMode { Clamp, Repeat };

struct DecodedGif {
    std::vector<GifFrame> frames;
    // Loop count of the file's application extension (0 = forever); -1 when absent.
    int repeatCount = -1;
    int width = 0;
    int height = 0;
};

class GifDecoder {
public:
    // Caps on outside input: the canvas side and the number of frames decoded at most.
    static constexpr int kMaxSide = 4096;
    static constexpr int kMaxFrames = 1000;
    // Pixels of all frames together (4 bytes each in memory); later frames are left out.
    static constexpr long long kMaxTotalPixels = 32LL * 1024 * 1024;
    // Frames stored with no delay (or under 20 ms) play at this many seconds, as browsers do.
    static constexpr float kDefaultDelay = 0.1f;

    using Callback =
        std::function<void(std::optional<std::vector<GifFrame>> frames, int repeatCount, int width, int height)>;

    // Starts decoding a copy of `bytes` off the main thread; `callback` runs on a later frame of the
    // main loop (never inside this call). A callback whose engine is gone, or that has no decode worker
    // (services::AddEngineSystems), is dropped.
    static void GetTextureList(std::vector<std::uint8_t> bytes, Callback callback,
                               GifFilterMode filterMode = GifFilterMode::Point,
                               GifWrapMode wrapMode = GifWrapMode::Clamp, bool outputDebugLog = false);

    // Decodes on the calling thread (the worker's step; tests and the benchmark use it directly).
    static std::optional<DecodedGif> DecodeNow(const std::uint8_t* data, std::size_t size,
                                               std::string* error = nullptr);

    // Decodes still running or waiting for their callback.
    static int pendingCount();
};

}  // namespace services
