// Feeds arbitrary bytes to the house-ad cache's picture check and then, for what it lets through,
// to the decoders, as a download would be: the first byte picks a picture (the picture decoder)
// or a GIF (the GIF decoder). Whatever the
// check lets through decodes (if at all) to no more pixels than the budget it was checked against,
// so no picture is ever decoded before its size is known.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "houseads/HouseAdCache.h"
#include "services/GifDecoder.h"

namespace {

using houseads::HouseAdCache;

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::Configure(false);
    // A smaller budget than the game's keeps each run fast; the rule is the same.
    HouseAdCache::pixelBudget = 512 * 512;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto kind = (data[0] & 1) ? HouseAdCache::Kind::Gif : HouseAdCache::Kind::Picture;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    if (!HouseAdCache::CheckPicture(bytes, kind).empty()) return 0;
    if (kind == HouseAdCache::Kind::Gif) {
        const auto gif = services::GifDecoder::DecodeNow(bytes.data(), bytes.size());
        if (gif) check(static_cast<std::int64_t>(gif->width) * gif->height <= HouseAdCache::pixelBudget);
        return 0;
    }
    engine::Texture2D texture(1, 1);
    if (texture.LoadImage(std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
        check(static_cast<std::int64_t>(texture.width()) * texture.height() <= HouseAdCache::pixelBudget);
    return 0;
}
