// A sound asset: a WAV or Ogg Vorbis file of the build's audio folder ("<dataPath>/Audio"),
// loaded by name once and shared. The length comes from the file's headers, so it is known
// with or without a sound device.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    std::string name;
    std::string path;     // the data file behind it (read through DataFiles)
    float length = 0.0f;  // seconds
    int frequency = 0;
    int channels = 0;

    // "<dataPath>/Audio/<name>" with the extension given, else .wav then .ogg. Null (with one
    // warning per name) when there is no such file or it is no readable sound.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    // Forgets the loaded clips (a new data folder, a new test).
    static void ClearCache();
};

}  // namespace engine
