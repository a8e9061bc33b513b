// Sound clips, sources and the journal: clip lengths read from real WAV and Ogg files, plays
// recorded with or without a device (SDL's dummy driver), non-looping sounds ending after their
// length in real time, and the silent fallback when no device opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/AudioFileInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/testing/TestEngine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Low byte first, as both WAV and Ogg store their numbers: 0x1234 goes out as 34 12. The first
// cast drops everything above the low eight bits, so a wider value is cut without notice.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Low half before high half, so the bytes stay little-endian throughout: 22050, which is 0x5622,
// becomes 22 56 00 00.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Copies exactly four characters and no terminator, so the tag must have at least four.
void putTag(std::vector<std::uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// A PCM WAV of silence; `extraChunk` puts a LIST chunk (odd-sized) before the data.
std::vector<std::uint8_t> makeWav(int rate, int channels, int bits, int frames, bool extraChunk = false) {
    std::vector<std::uint8_t> b;
    int block = channels * bits / 8;
    std::uint32_t data = static_cast<std::uint32_t>(frames * block);
    putTag(b, "RIFF");
    put32(b, 0);  // patched below
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, static_cast<unsigned>(channels));
    put32(b, static_cast<std::uint32_t>(rate));
    put32(b, static_cast<std::uint32_t>(rate * block));
    put16(b, static_cast<unsigned>(block));
    put16(b, static_cast<unsigned>(bits));
    if (extraChunk) {
        putTag(b, "LIST");
        // The chunk declares 3 bytes but takes up 4, because RIFF chunks start on even offsets. A
        // reader that skips only the declared size lands one byte early and misses the "data" tag.
        put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
    }
    putTag(b, "data");
    put32(b, data);
    b.resize(b.size() + data, 0);
    // The RIFF size counts what follows the tag and the size field itself, hence the 8 less. It is
    // known only once all chunks are in, so it overwrites the zero at offset 4.
    std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

// An Ogg stream's outline: the identification page and a last page with the final granule.
std::vector<std::uint8_t> makeOggOutline(int rate, int channels, std::int64_t samples) {
    // Writes one page holding one packet in a single segment. The segment size is one byte, and
    // 255 would mean that the packet goes on, so packets must stay below 255 bytes; those here are
    // 30 and 40. With a zero checksum and filler for audio, the result serves for reading a
    // length, not for decoding.
    auto page = [](std::vector<std::uint8_t>& b, std::int64_t granule, const std::vector<std::uint8_t>& packet) {
        putTag(b, "OggS");
        b.push_back(0);
        b.push_back(0);
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
        for (int i = 0; i < 12; ++i) b.push_back(0);  // serial, sequence, checksum
        b.push_back(1);
        b.push_back(static_cast<std::uint8_t>(packet.size()));
        b.insert(b.end(), packet.begin(), packet.end());
    };
    // Vorbis identification header: packet type 1, the codec name, a four-byte version of zero,
    // the channel count, then the sample rate. That makes 16 bytes, and the resize below fills it
    // up to the header's 30.
    std::vector<std::uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, static_cast<std::uint8_t>(channels)};
    put32(id, static_cast<std::uint32_t>(rate));
    id.resize(30, 0);
    std::vector<std::uint8_t> b;
    page(b, 0, id);
    // A middle page at half the granule catches a reader that does not go on to the last page: for
    // theme.ogg it would give 72000 / 48000 = 1.5 s instead of 3 s.
    page(b, samples / 2, std::vector<std::uint8_t>(40, 0x55));
    page(b, samples, std::vector<std::uint8_t>(40, 0x55));
    return b;
}

// Gives each test a data folder of its own with two known clips in it. No sound system is added
// here, since the tests differ in the output they ask for and some change the environment first.
struct AudioFixture : ::testing::Test {
    engine::testing::TestEngine te;
    fs::path audioDir;
    void SetUp() override {
        Application::dataPath = (te.persistentDir() / "data").string();
        audioDir = te.persistentDir() / "data" / "Audio";
        fs::create_directories(audioDir);
        write("Punch.wav", makeWav(8000, 1, 16, 4000));    // 0.5 s
        write("Music.wav", makeWav(22050, 2, 16, 22050));  // 1 s
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before a clip is loaded from it.
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(audioDir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    AudioSource* source(const std::string& objectName = "Speaker") {
        auto* s = GameObject::Create(objectName)->AddComponent<AudioSource>();
        // Switched off so that the journal holds only the plays a test starts itself.
        s->playOnAwake = false;
        return s;
    }
};

TEST_F(AudioFixture, ClipLength_fromFileHeaders_table) {
    struct Case {
        const char* file;
        std::vector<std::uint8_t> bytes;
        float length;  // < 0: not a sound
    };
    const Case cases[] = {
        {"mono8k.wav", makeWav(8000, 1, 16, 2000), 0.25f},
        {"stereo44.wav", makeWav(44100, 2, 16, 44100 * 2), 2.0f},
        {"bytes8.wav", makeWav(11025, 1, 8, 11025), 1.0f},
        {"withlist.wav", makeWav(16000, 1, 16, 8000, true), 0.5f},
        {"theme.ogg", makeOggOutline(48000, 2, 48000 * 3), 3.0f},
        {"text.wav", {'h', 'e', 'l', 'l', 'o'}, -1},
        {"cut.wav",
         [] {
             auto w = makeWav(8000, 1, 16, 100);
             // 30 bytes end inside the 16-byte format block, which starts at offset 20, so the
             // tags are right but there is no data chunk to measure.
             w.resize(30);
             return w;
         }(),
         -1},
    };
    // Each case has its own file name, because clips are cached by name and a repeated one could
    // return an earlier result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file, c.bytes);
        auto clip = AudioClip::Load(c.file);
        if (c.length < 0) {
            EXPECT_EQ(clip, nullptr);
            EXPECT_TRUE(Debug::ContainsSubstring(std::string("audio: ") + c.file + " is no WAV or Ogg Vorbis sound"));
        } else {
            ASSERT_NE(clip, nullptr);
            EXPECT_NEAR(clip->length, c.length, 1e-4f);
        }
    }
    // By name without extension, cached, and a missing name warned about once.
    auto punch = AudioClip::Load("Punch");
    ASSERT_NE(punch, nullptr);
    EXPECT_EQ(AudioClip::Load("Punch"), punch);
    EXPECT_EQ(AudioClip::Load("Nothing"), nullptr);
    EXPECT_EQ(AudioClip::Load("Nothing"), nullptr);
    auto lines = Debug::CapturedTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "audio: no clip named Nothing"), 1);
}

TEST_F(AudioFixture, SilentOutput_logsOnce_recordsPlays_andEndsSoundsAfterTheirLength) {
    te.engine().AddSystem<AudioSystem>(AudioOutput::Silent);
    auto lines = Debug::CapturedTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "audio: no device, running silent"), 1);

    AudioSource* s = source("Fighter");
    s->clip = AudioClip::Load("Punch");
    s->volume = 0.8f;
    te.step();
    // Read with no frame run before Play, so the journal's time can be compared exactly at the
    // end.
    double startedAt = Time::unscaledTimeD;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Time::timeScale = 0.0f;  // a paused game does not stretch sounds
    te.advance(0.4);
    EXPECT_TRUE(s->isPlaying());
    // 0.55 s in all, just past the 0.5 s clip, while 0.4 s was still short of it. Scaled time has
    // stood still throughout, so only real time can have ended the sound.
    te.advance(0.15);
    EXPECT_FALSE(s->isPlaying());
    Time::timeScale = 1.0f;

    ASSERT_EQ(AudioJournal::Entries().size(), 1u);
    const AudioPlayRecord& r = AudioJournal::Entries()[0];
    EXPECT_EQ(r.clip, "Punch");
    EXPECT_EQ(r.source, "Fighter");
    EXPECT_FLOAT_EQ(r.volume, 0.8f);
    EXPECT_FALSE(r.loop);
    EXPECT_FALSE(r.audible);
    EXPECT_DOUBLE_EQ(r.time, startedAt);
}

TEST_F(AudioFixture, LoopOneShotAndStop) {
    te.engine().AddSystem<AudioSystem>(AudioOutput::Silent);
    AudioSource* s = source();
    s->clip = AudioClip::Load("Music");
    s->loop = true;
    s->Play();
    s->PlayOneShot(AudioClip::Load("Punch"), 0.5f);
    // Three times the length of the 1 s music; a source that ignored the loop flag would have
    // stopped by now.
    te.advance(3.0);
    EXPECT_TRUE(s->isPlaying());  // the loop goes on
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot(nullptr);  // nothing to play, nothing recorded
    // One entry for the loop and one for the one-shot: further passes of a loop are not recorded
    // as new plays.
    ASSERT_EQ(AudioJournal::Entries().size(), 2u);
    EXPECT_TRUE(AudioJournal::Entries()[0].loop);
    EXPECT_TRUE(AudioJournal::Entries()[1].oneShot);
    EXPECT_FLOAT_EQ(AudioJournal::Entries()[1].volume, 0.5f);
    EXPECT_EQ(AudioJournal::CountOf("Punch"), 1);
}

// A long run starts sounds without end: the journal keeps the latest plays, never all of them.
TEST_F(AudioFixture, Journal_keepsTheLatestPlays_withinItsCapacity) {
    te.engine().AddSystem<AudioSystem>(AudioOutput::Silent);
    AudioSource* s = source();
    auto punch = AudioClip::Load("Punch");
    // Well past the capacity and not a multiple of it, so old entries must have been dropped
    // several times and the last play falls at no special position.
    const std::size_t plays = AudioJournal::kCapacity * 3 + 7;
    for (std::size_t i = 0; i < plays; ++i) {
        // The volume serves as a mark of the play's number: play 205 gets 0.05, which lets the end
        // of the journal be checked for order.
        s->volume = static_cast<float>(i % 100) / 100.0f;
        s->PlayOneShot(punch);
    }
    const auto& kept = AudioJournal::Entries();
    EXPECT_LE(kept.size(), AudioJournal::kCapacity);
    // The lower bound leaves room for dropping old entries in blocks rather than one by one, but
    // not for emptying the journal.
    EXPECT_GE(kept.size(), AudioJournal::kCapacity / 2);
    // The newest play is the last entry, in order.
    EXPECT_FLOAT_EQ(kept.back().volume, static_cast<float>((plays - 1) % 100) / 100.0f);
    EXPECT_FLOAT_EQ(kept[kept.size() - 2].volume, static_cast<float>((plays - 2) % 100) / 100.0f);
}

TEST_F(AudioFixture, PlayOnAwake_playsOnEnable_disableStops) {
    te.engine().AddSystem<AudioSystem>(AudioOutput::Silent);
    GameObject* go = GameObject::Create("Camera");
    // Inactive before the source is added, so that clip and loop are in place when it is first
    // enabled. The source() helper is no use here, as it turns playOnAwake off.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = AudioClip::Load("Music");
    s->loop = true;
    EXPECT_TRUE(AudioJournal::Entries().empty());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(AudioJournal::CountOf("Music"), 1);
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, PlayClipAtPoint_removesItsObjectWhenTheClipEnds) {
    te.engine().AddSystem<AudioSystem>(AudioOutput::Silent);
    AudioSource::PlayClipAtPoint(AudioClip::Load("Punch"), {1, 2, 3}, 0.7f);
    ASSERT_NE(GameObject::Find("One shot audio"), nullptr);
    EXPECT_EQ(AudioJournal::Entries().at(0).source, "One shot audio");
    // Still inside the 0.5 s clip; the next advance brings the total to 0.55 s, by which time the
    // object must be gone.
    te.advance(0.45);
    EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
    te.advance(0.1);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioFixture, DummyDevice_playsAudibly_withTheSameTimingAndListenerVolume) {
    // Must come before the system is added, because SDL picks its driver when audio is
    // initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto* sys = te.engine().AddSystem<AudioSystem>(AudioOutput::Device);
    ASSERT_TRUE(sys->audible());
    EXPECT_TRUE(Debug::Contains("audio: device open"));
    // Set before Play, as the journal entry holds the listener volume of the moment the sound
    // started.
    AudioListener::volume = 0.5f;
    AudioSource* s = source();
    s->clip = AudioClip::Load("Punch");
    s->Play();
    te.advance(0.3);
    EXPECT_TRUE(s->isPlaying());
    s->volume = 0.2f;  // re-levelled while it plays
    te.advance(0.3);
    EXPECT_FALSE(s->isPlaying());
    const AudioPlayRecord& r = AudioJournal::Entries().at(0);
    EXPECT_TRUE(r.audible);
    EXPECT_FLOAT_EQ(r.listenerVolume, 0.5f);
}

TEST_F(AudioFixture, NoDevice_fallsBackToSilent_andTheGameGoesOn) {
    // SDL knows no driver of this name, so opening the device fails even on a machine with working
    // sound.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto* sys = te.engine().AddSystem<AudioSystem>(AudioOutput::Device);
    EXPECT_FALSE(sys->audible());
    EXPECT_TRUE(Debug::ContainsSubstring("audio: cannot open a device"));
    EXPECT_TRUE(Debug::Contains("audio: no device, running silent"));
    AudioSource* s = source();
    s->clip = AudioClip::Load("Punch");
    // The fallback must keep the timing and the journal of a real device, so game code that waits
    // for a sound to end does not hang.
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    te.advance(0.6);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioJournal::CountOf("Punch"), 1);
}

TEST_F(AudioFixture, NoBackEndHandedIn_runsSilent_andSaysWhy) {
    // Taken away before the system is added, so the request for a device fails for want of a back
    // end, whatever driver the environment names.
    AudioSystem::UseDevice(nullptr);
    auto* sys = te.engine().AddSystem<AudioSystem>(AudioOutput::Device);
    EXPECT_FALSE(sys->audible());
    EXPECT_TRUE(Debug::Contains("audio: cannot open a device: no sound back end was handed in"));
    EXPECT_TRUE(Debug::Contains("audio: no device, running silent"));
}

}  // namespace
