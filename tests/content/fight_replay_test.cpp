// The fight hash and input records on the real fight scene: the same seed and input give the
// same hash run after run; a run recorded with uneven frame times (as a window has) replays, with
// no autopilot and no devices, to the hash it printed; records that are not records are refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/harness/Autopilot.h"
#include "content/harness/FightHash.h"
#include "content/harness/InputRecord.h"
#include "content/harness/SelectionAutopilot.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "game/Opponentspawnpoint_myown.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFightSeconds = 25.0;

// Frame times like a display's: about 1/60 s, never twice the same in a row.
class UnevenClock : public engine::Clock {
public:
    double NextFrameSeconds() override {
        static const double kTimes[] = {1.0 / 60, 1.0 / 55, 1.0 / 62, 1.0 / 48, 1.0 / 60, 1.0 / 71};
        return kTimes[next_++ % std::size(kTimes)];
    }

private:
    std::size_t next_ = 0;
};

// One fight scene in a fresh engine; `setUp` adds what the run needs after the game's systems.
struct FightRun {
    explicit FightRun(std::optional<std::uint32_t> seed) {
        engine::Input::Reset();
        // Each run starts as a fresh process would: no fight under way.
        game::Opponentspawnpoint_myown::isGameOver = true;
        if (seed) engine::Random::InitState(*seed);
        content::AddGameSystems(te.engine());
        hash = te.engine().AddSystem<content::FightHash>();
    }
    void load() {
        content::InstallBuildList();
        engine::SceneManager::LoadScene(engine::SceneManager::BuildIndexOf("Game_myown"));
        te.engine().scenes().applyPending();
    }
    void runFor(double seconds, engine::Clock& clock) {
        while (engine::Time::unscaledTimeD < seconds) te.engine().RunFrame(clock.NextFrameSeconds());
    }

    engine::testing::TestEngine te;
    content::FightHash* hash = nullptr;
};

std::uint64_t autopilotFight(std::uint32_t seed) {
    FightRun run(seed);
    run.te.engine().AddSystem<content::Autopilot>();
    run.load();
    engine::VirtualClock clock;
    run.runFor(kFightSeconds, clock);
    return run.hash->value();
}

TEST(FightHash, sameSeedAndInput_sameHashEveryRun_anotherSeedAnother) {
    std::uint64_t first = autopilotFight(4);
    EXPECT_EQ(autopilotFight(4), first);
    EXPECT_NE(autopilotFight(5), first);
}

TEST(InputRecord, aRecordedRunReplaysToTheHashItHad) {
    fs::path path = fs::temp_directory_path() / ("ringside-record-" + std::to_string(::getpid()) + ".jsonl");
    std::uint64_t recordedHash = 0, recordedFrames = 0;
    {
        FightRun run(9);
        run.te.engine().AddSystem<content::Autopilot>();
        UnevenClock wall;
        content::InputRecorder recorder({"Game_myown", 9u});
        recorder.SetInner(wall);
        ASSERT_TRUE(recorder.Open(path.string())) << recorder.error();
        run.load();
        run.runFor(kFightSeconds, recorder);
        ASSERT_TRUE(recorder.Close());
        recordedHash = run.hash->value();
        recordedFrames = run.hash->frames();
    }
    std::string error;
    auto record = content::ReadInputRecord(path.string(), error);
    ASSERT_TRUE(record) << error;
    ASSERT_EQ(record->header.seed, 9u);
    {
        FightRun replay(record->header.seed);
        auto* input = replay.te.engine().AddSystem<content::InputReplay>(std::move(*record), nullptr);
        replay.load();
        while (!engine::Application::quitRequested()) replay.te.engine().RunFrame(input->NextFrameSeconds());
        EXPECT_EQ(replay.hash->frames(), recordedFrames);
        EXPECT_EQ(replay.hash->value(), recordedHash);
    }
    // The record carries the fight: the same seed on the virtual clock fights another one.
    EXPECT_NE(autopilotFight(9), recordedHash);
    fs::remove(path);
}

// The log a reader of the run sees, less the autopilots' own lines (a replay runs none).
std::vector<std::string> gameLog() {
    std::vector<std::string> out;
    for (const std::string& line : engine::Debug::CapturedTexts())
        if (line.rfind("autopilot:", 0) != 0 && line.rfind("replay:", 0) != 0) out.push_back(line);
    return out;
}

// From the selection screen: the autopilot closes the help and picks by taps; the record holds
// those taps, and its replay, with no autopilot, closes the help, picks the same fighter and
// fights the same fight with the same log.
TEST(InputRecord, tapsOnTheSelectionScreenAreRecorded_andTheReplayPicksAndFightsTheSame) {
    const fs::path path = fs::temp_directory_path() / ("ringside-taps-" + std::to_string(::getpid()) + ".jsonl");
    constexpr double kSeconds = 16.0;
    auto loadSelection = [] {
        content::InstallBuildList();
        engine::SceneManager::LoadScene(engine::SceneManager::BuildIndexOf("Character_Selection"));
    };
    std::uint64_t recordedHash = 0, recordedFrames = 0;
    std::vector<std::string> recordedLog;
    {
        FightRun run(6);
        run.te.engine().AddSystem<content::Autopilot>(6);
        run.te.engine().AddSystem<content::SelectionAutopilot>(6);
        UnevenClock wall;
        content::InputRecorder recorder({"Character_Selection", 6u});
        recorder.SetInner(wall);
        ASSERT_TRUE(recorder.Open(path.string())) << recorder.error();
        engine::Debug::ClearCapture();
        loadSelection();
        run.runFor(kSeconds, recorder);
        ASSERT_TRUE(recorder.Close());
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Game_myown") << "the taps led to the fight";
        recordedHash = run.hash->value();
        recordedFrames = run.hash->frames();
        recordedLog = gameLog();
        const auto said = engine::Debug::CapturedTexts();
        EXPECT_NE(std::find(said.begin(), said.end(), "autopilot: closes the help"), said.end());
    }
    std::string error;
    auto record = content::ReadInputRecord(path.string(), error);
    ASSERT_TRUE(record) << error;
    std::size_t taps = 0;
    for (const content::RecordedFrame& f : record->frames) taps += f.events.size();
    EXPECT_GE(taps, 8u) << "press and release of the help, line-up, portrait and FIGHT! taps at least";
    {
        FightRun replay(record->header.seed);
        auto* input = replay.te.engine().AddSystem<content::InputReplay>(std::move(*record), nullptr);
        engine::Debug::ClearCapture();
        loadSelection();
        while (!engine::Application::quitRequested()) replay.te.engine().RunFrame(input->NextFrameSeconds());
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Game_myown");
        EXPECT_EQ(replay.hash->frames(), recordedFrames);
        EXPECT_EQ(replay.hash->value(), recordedHash);
        EXPECT_EQ(gameLog(), recordedLog);
    }
    engine::Application::ResetForTests();
    fs::remove(path);
}

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

fs::path scratchRecord(const char* name) {
    return fs::temp_directory_path() / ("ringside-" + std::string(name) + "-" + std::to_string(::getpid()) + ".jsonl");
}

TEST(InputRecord, notARecord_isRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "is empty"},
        {"{\"ringside_input\": 2}\n", "line 1: not an input record"},
        {"{\"ringside_input\": 1, \"seed\": -3}\n", "line 1: seed"},
        {"not json\n{\"dt\": 0.016}\n", "line 1: not a JSON object"},
        {"{\"ringside_input\": 1", "line 1: not an input record (the header is cut)"},
    };
    fs::path path = scratchRecord("bad");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(path, c.text);
        std::string error;
        EXPECT_FALSE(content::ReadInputRecord(path.string(), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    fs::remove(path);
    std::string error;
    EXPECT_FALSE(content::ReadInputRecord(path.string(), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// A record cut by a crash, or damaged after some frames, plays the frames before the damage; the
// reason is short whatever the line held (an event nested 50,000 deep once overflowed the stack
// while the message was made).
TEST(InputRecord, aDamagedFrameEndsTheRecord_theFramesBeforeItPlay) {
    const std::string header = "{\"ringside_input\": 1, \"scene\": \"Game_myown\", \"seed\": 3}\n";
    const std::string frame = "{\"dt\": 0.016, \"events\": [[0, 32, 0, true, 0, 0, 0, \"\"]]}\n";
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    struct Case {
        std::string text;
        std::size_t frames, cutLine;
        const char* reason;
    };
    const Case cases[] = {
        {header + frame + frame + "{\"dt\": 0.01", 2, 4, "the line is cut"},
        {header + frame + "{\"dt\": 0.016}", 1, 3, "the line is cut"},  // whole JSON, but no line end
        {header + frame + "not json\n" + frame, 1, 3, "not a JSON object"},
        {header + "{\"events\": []}\n", 0, 2, "no frame time"},
        {header + frame + "{\"dt\": 0.016, \"events\": [[9, 0, 0, true, 0, 0, 0, \"\"]]}\n", 1, 3, "malformed event 1"},
        {header + frame + "{\"dt\": 0.016, \"events\": [" + deep + "]}\n", 1, 3, "nested deeper than"},
        {header + frame + deep + "\n", 1, 3, "nested deeper than"},
    };
    fs::path path = scratchRecord("cut");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 120));
        writeFile(path, c.text);
        std::string error;
        auto record = content::ReadInputRecord(path.string(), error);
        ASSERT_TRUE(record) << error;
        EXPECT_EQ(record->header.seed, 3u);
        EXPECT_EQ(record->frames.size(), c.frames);
        ASSERT_TRUE(record->cut);
        EXPECT_EQ(record->cut->frame, c.frames + 1);
        EXPECT_EQ(record->cut->line, c.cutLine);
        EXPECT_NE(record->cut->reason.find(c.reason), std::string::npos) << record->cut->reason;
        EXPECT_LT(record->cut->Note().size(), 200u);
    }
    writeFile(path, header + frame + frame);
    std::string error;
    auto whole = content::ReadInputRecord(path.string(), error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->frames.size(), 2u);
    EXPECT_FALSE(whole->cut);
    fs::remove(path);
}

TEST(InputRecord, aCutRecordReplaysItsFrames_andSaysWhereItStopped) {
    fs::path path = scratchRecord("replay-cut");
    writeFile(path,
              "{\"ringside_input\": 1, \"scene\": \"Game_myown\", \"seed\": null}\n"
              "{\"dt\": 0.02}\n{\"dt\": 0.03}\n{\"dt\": 0.0");
    std::string error;
    auto record = content::ReadInputRecord(path.string(), error);
    fs::remove(path);
    ASSERT_TRUE(record) << error;
    engine::testing::TestEngine te;
    auto* replay = te.engine().AddSystem<content::InputReplay>(std::move(*record), nullptr);
    double played = 0;
    while (!engine::Application::quitRequested()) played += replay->NextFrameSeconds();
    EXPECT_DOUBLE_EQ(played, 0.05);
    EXPECT_EQ(replay->framesPlayed(), 2u);
    EXPECT_TRUE(
        engine::Debug::Contains("replay: the record ends at frame 3 (line 4): the line is cut; played to there"));
}

// Each frame's line reaches the file as the next frame starts: a run killed without closing its
// record (nothing flushed at exit) leaves every frame but the one it was in.
TEST(InputRecord, theRecordOnDiskHoldsEveryFinishedFrame_whileTheRunGoesOn) {
    fs::path path = scratchRecord("live");
    engine::testing::TestEngine te;
    engine::VirtualClock clock;
    content::InputRecorder recorder({"Game_myown", 5u});
    recorder.SetInner(clock);
    ASSERT_TRUE(recorder.Open(path.string())) << recorder.error();
    for (int i = 0; i < 30; ++i) te.engine().RunFrame(recorder.NextFrameSeconds());
    std::string error;
    auto onDisk = content::ReadInputRecord(path.string(), error);
    ASSERT_TRUE(onDisk) << error;
    EXPECT_EQ(onDisk->frames.size(), 29u);
    EXPECT_FALSE(onDisk->cut);
    ASSERT_TRUE(recorder.Close());
    fs::remove(path);
}

// A record that cannot be written is said at once, with the frame and the reason, not at exit.
TEST(InputRecord, aFailedWriteIsLoggedWhenItHappens_withTheReason) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    engine::testing::TestEngine te;
    engine::VirtualClock clock;
    content::InputRecorder recorder({"Game_myown", 5u});
    recorder.SetInner(clock);
    ASSERT_TRUE(recorder.Open("/dev/full")) << recorder.error();
    for (int i = 0; i < 3; ++i) te.engine().RunFrame(recorder.NextFrameSeconds());
    EXPECT_TRUE(engine::Debug::ContainsSubstring("record: writing /dev/full failed at frame "));
    EXPECT_TRUE(engine::Debug::ContainsSubstring(": No space left on device"));
    EXPECT_FALSE(recorder.Close());
    EXPECT_NE(recorder.error().find("No space left on device"), std::string::npos) << recorder.error();
}

}  // namespace
