// The fight hash and input records on the real fight scene: the same seed and input give the
// same hash run after run; a run recorded with uneven frame times (as a window has) replays, with
// no autopilot and no devices, to the hash it printed; records that are not records are refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/harness/Autopilot.h"
#include "content/harness/FightHash.h"
#include "content/harness/InputRecord.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"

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

TEST(InputRecord, notARecord_isRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "is empty"},
        {"{\"ringside_input\": 2}\n", "line 1: not an input record"},
        {"{\"ringside_input\": 1, \"seed\": -3}\n", "line 1: seed"},
        {"{\"ringside_input\": 1}\n{\"dt\": 0.016}\nnot json\n", "line 3: not a JSON object"},
        {"{\"ringside_input\": 1}\n{\"events\": []}\n", "line 2: no frame time"},
        {"{\"ringside_input\": 1}\n{\"dt\": 0.016, \"events\": [[9, 0, 0, true, 0, 0, 0, \"\"]]}\n",
         "line 2: malformed event"},
    };
    fs::path path = fs::temp_directory_path() / ("ringside-bad-" + std::to_string(::getpid()) + ".jsonl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(path) << c.text;
        std::string error;
        EXPECT_FALSE(content::ReadInputRecord(path.string(), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    fs::remove(path);
    std::string error;
    EXPECT_FALSE(content::ReadInputRecord(path.string(), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
