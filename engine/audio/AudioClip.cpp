/*
 * Finds a named sound under the data folder, takes its length and format from the headers, and
 * shares the resulting clip through a process-wide cache. Load asks the cache first and goes on to
 * loadFile, and through it findFile, only for a name it has no entry for.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>

#include "engine/audio/detail/AudioFileInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/DataFiles.h"

namespace engine {

namespace {
// The longest piece of music is a few MiB.
constexpr std::size_t kMaxClipBytes = 16u << 20;

// Failed names stay in the cache as null, so each is warned about once.
std::map<std::string, std::shared_ptr<AudioClip>>& cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> c;
    return c;
}

std::filesystem::path findFile(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(Application::dataPath) / "Audio";
    // Whatever follows a last dot counts as the extension, so "hit.2" is looked up exactly as
    // written, without trying .wav or .ogg.
    if (fs::path(name).has_extension()) {
        fs::path p = folder / name;
        return DataFiles::Exists(p.string()) ? p : fs::path();
    }
    for (const char* ext : {".wav", ".ogg"}) {
        fs::path p = folder / (name + ext);
        if (DataFiles::Exists(p.string())) return p;
    }
    return {};
}

std::shared_ptr<AudioClip> loadFile(const std::string& name) {
    std::filesystem::path file = findFile(name);
    if (file.empty()) {
        Debug::LogWarning("audio: no clip named " + name);
        return nullptr;
    }
    // The bytes serve only to read the format and are released on return; the clip keeps the path.
    DataFile read = DataFiles::Read(file.string(), kMaxClipBytes);
    if (!read.ok()) {
        Debug::LogWarning("audio: " + read.error);
        return nullptr;
    }
    auto info = detail::ReadAudioFileInfo(read.bytes);
    if (!info) {
        Debug::LogWarning("audio: " + file.filename().string() + " is no WAV or Ogg Vorbis sound");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = file.string();
    clip->length = info->length();
    clip->frequency = info->frequency;
    clip->channels = info->channels;
    return clip;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    auto clip = loadFile(name);
    // The key is the name as asked, so "hit" and "hit.wav" give two clips for one file. A stored
    // null also means that a file added later is not found until ClearCache.
    c[name] = clip;
    return clip;
}

void AudioClip::ClearCache() { cache().clear(); }

}  // namespace engine
