/*
 * Turns a GIF description into text and back. Both directions share one layout: five header lines,
 * then a display time for each frame, so 2 frames take 7 lines. The reader checks the frame count
 * and picture size against GifDecoder's limits before accepting them.
 */
#include "houseads/detail/GifDescription.h"

#include "houseads/detail/HouseAdFiles.h"
#include "services/GifDecoder.h"

namespace houseads::detail {

// No line break ends the text. The name must not contain one, as the rest would move down a line,
// and delays should hold frameCount entries, since the reader refuses fewer.
std::string FormatGifDescription(const GifDescription& d) {
    std::string text = d.name + "\n" + std::to_string(d.id) + "\n" + std::to_string(d.frameCount) + "\n" +
                       std::to_string(d.width) + "\n" + std::to_string(d.height);
    for (float delay : d.delays) text += "\n" + FormatSeconds(delay);
    return text;
}

std::optional<GifDescription> ParseGifDescription(std::string_view text, std::string* why) {
    auto damaged = [&](std::string reason) -> std::optional<GifDescription> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::vector<std::string_view> lines;
    // A text that ends in a line break yields one more, empty line; lines past the last display
    // time are ignored.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (lines.size() < 5) return damaged("fewer than 5 lines");
    GifDescription d;
    d.name = std::string(lines[0]);
    const auto id = ParseInt(lines[1]);
    const auto count = ParseInt(lines[2]);
    const auto width = ParseInt(lines[3]);
    const auto height = ParseInt(lines[4]);
    if (!id || !count || !width || !height) return damaged("a header line is not a number");
    if (*count < 1 || *count > services::GifDecoder::kMaxFrames) return damaged("frame count out of range");
    if (*width < 1 || *height < 1 || *width > services::GifDecoder::kMaxSide ||
        *height > services::GifDecoder::kMaxSide)
        return damaged("picture size out of range");
    // Comes after the range check, so the count is positive when it is converted to an unsigned
    // size.
    if (lines.size() < 5 + static_cast<std::size_t>(*count)) return damaged("fewer display times than frames");
    for (std::int32_t k = 0; k < *count; ++k) {
        const auto delay = ParseSeconds(lines[5 + static_cast<std::size_t>(k)]);
        if (!delay) return damaged("display time of frame " + std::to_string(k) + " is not a number");
        d.delays.push_back(*delay);
    }
    d.id = *id;
    d.frameCount = *count;
    d.width = *width;
    d.height = *height;
    return d;
}

}  // namespace houseads::detail
