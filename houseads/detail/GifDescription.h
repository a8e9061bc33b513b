// The description file stored next to a GIF's frames: name, id, frame count, width, height, then
// one display time per frame, one value a line. Reading is strict: a file with too few lines or a
// line that is not a number is damaged, and the caller treats the GIF as not stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace houseads::detail {

struct GifDescription {
    std::string name;
    std::int32_t id = 0;
    std::int32_t frameCount = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<float> delays;
};

std::string FormatGifDescription(const GifDescription& d);
// Nothing when damaged; `why` then says what is wrong.
std::optional<GifDescription> ParseGifDescription(std::string_view text, std::string* why = nullptr);

}  // namespace houseads::detail
