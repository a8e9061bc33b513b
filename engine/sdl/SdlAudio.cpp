/*
 * Plays clips through SDL_mixer and hands out integer handles for the running sounds.
 * OpenMixerBackend opens the device first and then creates the backend, which owns the device from
 * there on and closes it when destroyed. Play loads a clip once, puts it on a free channel and
 * notes the handle as that channel's owner; Stop and SetVolume search the owners to find the
 * channel again.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/platform/DataFiles.h"

namespace engine::sdl {

namespace {
constexpr int kChannels = 32;

class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend() : owner_(kChannels, -1) { Mix_AllocateChannels(kChannels); }

    // Undoes OpenMixerBackend in reverse, after silencing the channels and freeing the chunks they
    // play from. Clips that failed to load have null entries.
    ~MixerAudioBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClip& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = chunkFor(clip);
        if (!chunk) return -1;
        // Channel -1 takes any free one. The last argument counts repeats: -1 loops for ever, 0
        // plays once.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) return -1;  // every channel busy
        int handle = nextHandle_++;
        // Overwriting the slot is what retires the previous sound's handle; a sound that simply
        // ends keeps its slot until then.
        owner_[static_cast<size_t>(channel)] = handle;
        Mix_Volume(channel, levelOf(volume));
        return handle;
    }

    void Stop(int handle) override {
        if (int ch = channelOf(handle); ch >= 0) {
            Mix_HaltChannel(ch);
            owner_[static_cast<size_t>(ch)] = -1;
        }
    }

    void SetVolume(int handle, float volume) override {
        if (int ch = channelOf(handle); ch >= 0) Mix_Volume(ch, levelOf(volume));
    }

    void SetPaused(bool paused) override {
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }

    bool audible() const override { return true; }

private:
    // Clamps, then rounds to the mixer's 0 to 128 scale: 0.7 gives 89.6 + 0.5, cut to 90.
    static int levelOf(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

    // A channel reused by a newer sound no longer answers to the old handle.
    int channelOf(int handle) const {
        // Needed because unowned slots hold -1: searching for the -1 of a failed Play would find
        // one of them.
        if (handle < 0) return -1;
        auto it = std::find(owner_.begin(), owner_.end(), handle);
        return it == owner_.end() ? -1 : static_cast<int>(it - owner_.begin());
    }

    Mix_Chunk* chunkFor(const AudioClip& clip) {
        if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second;
        // Mix_LoadWAV_RW copies the samples out, so the bytes need not outlive it.
        DataFile file = DataFiles::Read(clip.path);
        Mix_Chunk* chunk = nullptr;
        if (!file.ok())
            Debug::LogWarning("audio: cannot read " + clip.name + ": " + file.error);
        else if (!(chunk =
                       Mix_LoadWAV_RW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1)))
            Debug::LogWarning("audio: cannot decode " + clip.name + ": " + Mix_GetError());
        // Failures are stored as null too, so a broken clip is read and warned about only once.
        chunks_[clip.path] = chunk;
        return chunk;
    }

    std::vector<int> owner_;
    std::map<std::string, Mix_Chunk*> chunks_;
    int nextHandle_ = 1;
};
}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the clean-up calls, which could replace it.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerAudioBackend>();
}

}  // namespace engine::sdl
