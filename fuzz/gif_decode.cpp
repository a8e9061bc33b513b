// Feeds arbitrary bytes to the GIF decoder, as a house-ad download would: bytes that are no GIF,
// or a GIF beyond the caps, give no animation; otherwise every frame is a whole canvas within the
// size, frame and pixel caps, with a display time the view can play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "services/GifDecoder.h"

namespace {

using services::GifDecoder;

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::Configure(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto gif = GifDecoder::DecodeNow(data, size, &error);
    if (!gif) {
        check(!error.empty());
        return 0;
    }
    check(gif->width > 0 && gif->width <= GifDecoder::kMaxSide);
    check(gif->height > 0 && gif->height <= GifDecoder::kMaxSide);
    check(!gif->frames.empty() && gif->frames.size() <= static_cast<std::size_t>(GifDecoder::kMaxFrames));
    check(static_cast<long long>(gif->frames.size()) * gif->width * gif->height <= GifDecoder::kMaxTotalPixels);
    check(gif->repeatCount >= -1 && gif->repeatCount <= 0xFFFF);
    const std::size_t pixels = static_cast<std::size_t>(gif->width) * static_cast<std::size_t>(gif->height);
    for (const auto& frame : gif->frames) {
        check(frame.m_texture2d != nullptr);
        check(frame.m_texture2d->width() == gif->width && frame.m_texture2d->height() == gif->height);
        check(frame.m_texture2d->GetPixels32().size() == pixels);
        check(frame.m_delaySec > 0.0f && frame.m_delaySec <= 655.35f + 0.01f);
    }
    return 0;
}
