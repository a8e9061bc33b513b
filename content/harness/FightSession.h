// What a run of `ringside` adds around the game for the person running it: the frame trace
// (--trace), the input record (--record) or its replay (--replay), and the fight hash printed as
// the run's last line. The entry point loads it before it seeds the game (a replay brings the
// recorded seed and scene), attaches it to the engine after the game's systems, runs the frames
// through its clock and finishes it at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/harness/FightHash.h"
#include "content/harness/FightTrace.h"
#include "content/harness/InputRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace content {

struct FightSessionOptions {
    std::string tracePath;
    std::string recordPath;
    std::string replayPath;
    std::optional<std::uint32_t> seed;  // the command line's
    std::string scene;                  // the command line's; empty: the build list's first
};

class FightSession {
public:
    // Reads the replay, if any. False with error() on a bad record or conflicting options.
    bool Load(const FightSessionOptions& options);
    bool replaying() const { return replay_.has_value() || replaySystem_; }
    // The seed and scene the run must use: the record's when replaying, else the command line's.
    std::optional<std::uint32_t> seed() const { return seed_; }
    const std::string& scene() const { return scene_; }

    // Adds the trace, the hash and the replay's input to the engine, opens the output files.
    bool Attach(engine::Engine& engine);
    // The clock to run frames with: `inner` itself, or wrapped by the recorder or the replay.
    // `windowed`: the replay paces frames with `inner` (the wall clock).
    engine::Clock& Clock(engine::Clock& inner, bool windowed);
    // Closes the files and logs the fight hash line. False when a file lost lines.
    bool Finish();

    const FightHash* hash() const { return hash_; }
    const std::string& error() const { return error_; }

private:
    FightSessionOptions options_;
    std::optional<std::uint32_t> seed_;
    std::string scene_;
    std::optional<InputRecordFile> replay_;
    FightHash* hash_ = nullptr;
    FightTrace* trace_ = nullptr;
    InputReplay* replaySystem_ = nullptr;
    std::unique_ptr<InputRecorder> recorder_;
    bool finished_ = false;
    std::string error_;
};

}  // namespace content
