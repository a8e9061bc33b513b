/*
 * Checks names, reads and writes cache files, and turns numbers into text and back. Failed reads
 * and parses come back as an empty optional, and the filesystem calls here report through error
 * codes instead of throwing. The number readers accept a text only when all of it is used up.
 */
#include "houseads/detail/HouseAdFiles.h"

#include <charconv>
#include <fstream>

#include "engine/core/platform/LogText.h"
#include "engine/core/platform/StoredFile.h"

namespace houseads::detail {

namespace fs = std::filesystem;

bool IsPackageName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    // True until the current segment gets a character: "a..b" fails at the second dot, "a." at the
    // final return.
    bool segmentEmpty = true;
    for (char c : name) {
        if (c == '.') {
            if (segmentEmpty) return false;
            segmentEmpty = true;
            continue;
        }
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
        segmentEmpty = false;
    }
    return !segmentEmpty;
}

std::string ForLog(std::string_view outside) { return engine::LogText(outside, 160); }

bool IsStoredFile(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at a link itself, where status would follow it to its target. A missing
    // file is not regular either, so it gives false.
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

bool WriteAtomically(const fs::path& path, std::string_view text) {
    return engine::WriteFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<std::uint8_t>> ReadStored(const fs::path& path, std::size_t cap) {
    if (!IsStoredFile(path)) return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // Checked before the buffer is made, so an oversized file costs no memory.
    if (ec || size > cap) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read sets the fail state, so a file that shrank after it was measured gives nothing.
    if (!in) return std::nullopt;
    return bytes;
}

std::string FormatSeconds(float seconds) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, seconds);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

std::optional<float> ParseSeconds(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as !(value >= 0) to turn away NaN too, which from_chars can produce and value < 0
    // would let through. 3600 itself still passes.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0.0f) || value > 3600.0f)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too big for 32 bits sets ec; "12x" parses 12 but leaves end at the x.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace houseads::detail
