/*
 * Works out sample rate, channel count and samples per channel from the raw bytes of a sound file.
 * ReadAudioFileInfo tries the WAV reader, which walks the chunks from the front, and then the Ogg
 * reader, which takes the format from the first page and the length from the last usable one. Each
 * reader checks that the bytes it needs are present before reading them, and gives nullopt when
 * they are not.
 */
#include "engine/audio/detail/AudioFileInfo.h"

#include <cstring>

namespace engine::detail {

namespace {
// Assembling the value byte by byte makes it independent of the machine's byte order and of
// alignment.
std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::int64_t le64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<std::int64_t>(v);
}
// The length test comes first, so the comparison stays inside the buffer.
bool tagAt(const std::vector<std::uint8_t>& b, size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

constexpr size_t kOggHeaderSize = 27;
}  // namespace

std::optional<AudioFileInfo> ReadWavInfo(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
    int channels = 0, rate = 0, blockAlign = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        // Held in 64 bits, so a size near the 32-bit limit compares with the remaining bytes
        // without wrapping.
        std::uint64_t size = le32(b.data() + at + 4);
        size_t body = at + 8;
        std::uint64_t available = b.size() - body;
        if (tagAt(b, at, "fmt ")) {
            if (size < 16 || available < 16) return std::nullopt;
            std::uint16_t format = le16(b.data() + body);
            // 1 PCM, 3 float, 0xFFFE extensible (PCM or float inside).
            if (format != 1 && format != 3 && format != 0xFFFE) return std::nullopt;
            channels = le16(b.data() + body + 2);
            rate = static_cast<int>(le32(b.data() + body + 4));
            blockAlign = le16(b.data() + body + 12);
            if (channels <= 0 || rate <= 0 || blockAlign <= 0) return std::nullopt;
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            // The block size from "fmt " is the divisor below, so that chunk has to come first.
            if (!haveFormat) return std::nullopt;
            // Streamed files leave the size open (0xFFFFFFFF): the data runs to the end.
            std::uint64_t bytes = size > available ? available : size;
            // With 176400 data bytes and a block size of 4, this gives 44100 samples per channel:
            // one second at 44100 Hz.
            AudioFileInfo info{rate, channels,
                               static_cast<std::int64_t>(bytes / static_cast<std::uint64_t>(blockAlign))};
            return info;
        }
        if (size > available) return std::nullopt;
        // An odd chunk has a padding byte: at 12 with size 5, the body starts at 20 and the next
        // chunk at 26.
        at = body + static_cast<size_t>(size) + (size & 1);  // chunks are word-aligned
    }
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadOggVorbisInfo(const std::vector<std::uint8_t>& b) {
    if (b.size() < kOggHeaderSize || !tagAt(b, 0, "OggS")) return std::nullopt;
    // First page: one packet, the identification header "\x01vorbis".
    size_t segments = b[26];
    size_t packet = kOggHeaderSize + segments;
    // The rate field ends 16 bytes into the packet. With one segment the packet starts at 28, the
    // channel count is at 39 and the rate at 40 to 43.
    if (packet + 16 > b.size() || b[packet] != 0x01 || !tagAt(b, packet + 1, "vorbis")) return std::nullopt;
    int channels = b[packet + 11];
    int rate = static_cast<int>(le32(b.data() + packet + 12));
    if (channels <= 0 || rate <= 0) return std::nullopt;
    // The last page's granule position is the number of samples per channel.
    for (size_t at = b.size() - kOggHeaderSize + 1; at-- > 0;) {
        // The search runs backwards from the last offset where a full 27-byte header fits, so the
        // first match with a usable position is the latest one.
        if (b[at] != 'O' || !tagAt(b, at, "OggS")) continue;
        std::int64_t granule = le64(b.data() + at + 6);
        if (granule < 0) continue;  // a page with no finished packet
        return AudioFileInfo{rate, channels, granule};
    }
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadAudioFileInfo(const std::vector<std::uint8_t>& bytes) {
    if (auto wav = ReadWavInfo(bytes)) return wav;
    return ReadOggVorbisInfo(bytes);
}

}  // namespace engine::detail
