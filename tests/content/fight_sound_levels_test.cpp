// Every blow a fighter lands or has blocked must be heard over the fight music, on its loudest
// beats too, at the volumes the audio player plays them with. The clips are decoded by the sound
// library itself (the music is Ogg Vorbis) into the device's format.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "content/Fighters.h"
#include "engine/core/platform/Application.h"
#include "engine/testing/TestEngine.h"
#include "game/My_LevelInit.h"
#include "kit/GameSettings.h"

namespace {

constexpr int kRate = 44100;

// Stereo 16-bit samples of one clip at the device's rate.
struct Decoded {
    const std::int16_t* samples = nullptr;
    std::size_t count = 0;  // samples, both channels
};

class Mixer {
public:
    Mixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
    }
    ~Mixer() {
        for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    bool open() const { return open_; }

    Decoded load(const std::string& name, const char* ext) {
        std::filesystem::path path = std::filesystem::path(engine::Application::dataPath) / "Audio" / (name + ext);
        Mix_Chunk* c = Mix_LoadWAV(path.string().c_str());
        if (!c) return {};
        chunks_.insert(c);
        return {reinterpret_cast<const std::int16_t*>(c->abuf), c->alen / sizeof(std::int16_t)};
    }

private:
    bool open_ = false;
    std::set<Mix_Chunk*> chunks_;
};

double rms(const std::int16_t* s, std::size_t n) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += static_cast<double>(s[i]) * s[i];
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

// The loudest stretch of a blow's length (0.3 s) anywhere in the music.
double loudestStretch(const Decoded& music) {
    const std::size_t window = static_cast<std::size_t>(0.3 * kRate) * 2;
    const std::size_t step = static_cast<std::size_t>(0.05 * kRate) * 2;
    double loudest = 0;
    for (std::size_t at = 0; at + window <= music.count; at += step)
        loudest = std::max(loudest, rms(music.samples + at, window));
    return loudest;
}

}  // namespace

TEST(FightSoundLevels, EveryLandedAndBlockedBlowStandsSixDecibelsAboveTheFightMusic) {
    engine::testing::TestEngine te;
    Mixer mixer;
    ASSERT_TRUE(mixer.open()) << Mix_GetError();
    const kit::GameSettings settings;
    Decoded music = mixer.load(game::My_LevelInit{}.LevelMusic, ".ogg");
    ASSERT_GT(music.count, 0u) << Mix_GetError();
    const double musicLevel = loudestStretch(music) * settings.MusicVolume;
    ASSERT_GT(musicLevel, 0.0);

    std::set<std::string> blows;
    for (const content::FighterDefinition& f : content::Fighters()) {
        for (const auto& m : f.PunchCombo) blows.insert(m.hitSFX);
        for (const auto& m : f.KickCombo) blows.insert(m.hitSFX);
        for (const auto* m : {&f.JumpKickData, &f.GroundPunchData, &f.GroundKickData}) blows.insert(m->hitSFX);
        blows.insert(f.defenceHitSFX);
    }
    blows.erase("");
    ASSERT_GE(blows.size(), 3u);
    for (const std::string& blow : blows) {
        Decoded clip = mixer.load(blow, ".wav");
        ASSERT_GT(clip.count, 0u) << blow << ": " << Mix_GetError();
        const double level = rms(clip.samples, clip.count) * settings.SFXVolume;
        EXPECT_GE(20.0 * std::log10(level / musicLevel), 6.0) << blow << " is drowned by the music";
    }
}
