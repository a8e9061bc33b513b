// Reads the length and format of a WAV or Ogg Vorbis file from its headers, without decoding,
// so clips know their duration whether or not a sound device is open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

struct AudioFileInfo {
    int frequency = 0;  // samples per second
    int channels = 0;
    std::int64_t samples = 0;  // per channel
    float length() const { return frequency > 0 ? static_cast<float>(samples) / static_cast<float>(frequency) : 0.0f; }
};

// Nullopt when the bytes are neither a well-formed WAV (PCM or float) nor an Ogg Vorbis stream.
std::optional<AudioFileInfo> ReadWavInfo(const std::vector<std::uint8_t>& bytes);
std::optional<AudioFileInfo> ReadOggVorbisInfo(const std::vector<std::uint8_t>& bytes);
std::optional<AudioFileInfo> ReadAudioFileInfo(const std::vector<std::uint8_t>& bytes);

}  // namespace engine::detail
