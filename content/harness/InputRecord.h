// Input records (--record FILE, --replay FILE): the input stream of a run as it reached the input
// state, frame by frame, with each frame's time and the screen size, so that a replay gives the
// game the same frames. One JSON object per line:
//
//   {"ringside_input": 1, "scene": "Game_myown", "seed": 3}        the header ("seed": null when
//                                                                  the run had none)
//   {"dt": 0.016666666666666666, "screen": [1280, 720], "events": [[kind, code, detail, down, x,
//    y, value, name], ...]}                                        one per frame; "screen" only
//                                                                  when it changed, "events" only
//                                                                  when there were any
//
// kind is InputEvent::Kind as a number (0 key ... 7 release-all). Each frame's line is handed to
// the system as the next frame starts, so a run that is killed keeps every frame but its last. A
// record is read whole before the run starts: a header that is not one is refused with the line
// number; the first frame line that cannot be played (cut by a crash, malformed) ends the record,
// and the replay plays the frames before it and says where it stopped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/harness/detail/OutputFile.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecording.h"

namespace content {

struct RecordedFrame {
    double dt = 0.0;
    std::optional<std::pair<int, int>> screen;
    std::vector<engine::InputEvent> events;
};

struct InputRecordHeader {
    std::string scene;
    std::optional<std::uint32_t> seed;
};

// Where a record stops before its end: frame `frame` (counted from 1) on line `line`.
struct RecordCut {
    std::size_t frame = 0;
    std::size_t line = 0;
    std::string reason;
    // "replay: the record ends at frame N (line L): <reason>; played to there"
    std::string Note() const;
};

struct InputRecordFile {
    InputRecordHeader header;
    std::vector<RecordedFrame> frames;
    std::optional<RecordCut> cut;
};

// Reads a record; on failure returns nothing and sets `error`.
std::optional<InputRecordFile> ReadInputRecord(const std::string& path, std::string& error);

// Writes the record while the game runs: the clock it wraps reports each frame's time, the input
// layer each event.
class InputRecorder : public engine::Clock {
public:
    explicit InputRecorder(InputRecordHeader header);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool Open(const std::string& path);
    // The clock the frames come from; set before the first frame.
    void SetInner(engine::Clock& inner) { inner_ = &inner; }
    double NextFrameSeconds() override;
    void Pace(double seconds) override {
        if (inner_) inner_->Pace(seconds);
    }
    // Writes the last frame and closes; false when the file lost lines.
    bool Close();
    const std::string& error() const { return file_.error(); }

private:
    void flushFrame();

    engine::Clock* inner_ = nullptr;
    InputRecordHeader header_;
    detail::OutputFile file_{"record"};
    bool frameOpen_ = false;
    RecordedFrame frame_;
    std::pair<int, int> screen_{-1, -1};
};

// Plays a record back: as the clock it hands out the recorded frame times (and asks the game to
// quit after the last frame); each frame's events are applied in place of the muted devices at
// the end of the input system's step, before the screens read input, as the devices' were.
class InputReplay : public engine::Clock, public engine::EngineSystem {
public:
    // `pacing` paces frames in a window (the wall clock); null headless.
    InputReplay(InputRecordFile record, engine::Clock* pacing);
    ~InputReplay() override;
    InputReplay(const InputReplay&) = delete;
    InputReplay& operator=(const InputReplay&) = delete;

    void SetPacing(engine::Clock* pacing) { pacing_ = pacing; }
    double NextFrameSeconds() override;
    void Pace(double seconds) override;
    std::size_t framesPlayed() const { return next_; }

private:
    void applyFrame();
    // Logs where a cut record stopped, once, as its last frame is handed out.
    void noteCut();

    InputRecordFile record_;
    bool cutNoted_ = false;
    engine::Clock* pacing_;
    std::size_t next_ = 0;  // the frame the next NextFrameSeconds hands out
};

}  // namespace content
