// Frame times are written with nlohmann's shortest round-trip form, so a replay passes the engine
// exactly the doubles the recorded run had.
#include "content/harness/InputRecord.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/Screen.h"

namespace content {

namespace {

using nlohmann::json;
using Kind = engine::InputEvent::Kind;

// A record of an hour at 240 frames per second with busy input stays well below this.
constexpr std::uintmax_t kMaxRecordBytes = 256ull << 20;
// The range check in eventFrom relies on ReleaseAll being the highest kind; a kind numbered above
// it would be refused on replay.
constexpr int kLastKind = static_cast<int>(Kind::ReleaseAll);

// The array has no keys, so the order here must match the indices eventFrom reads, and its length
// the 8 checked there.
json eventJson(const engine::InputEvent& e) {
    return json::array(
        {static_cast<int>(e.kind), e.code, e.detail, e.down, e.position.x, e.position.y, e.value, e.name});
}

// A frame line nests three deep (the frame, its events, an event); the header one. Anything much
// deeper is refused before it is parsed, so no part of reading it recurses without bound.
constexpr int kMaxNesting = 8;

bool nestsTooDeep(const std::string& line) { return engine::JsonNestsDeeperThan(line, kMaxNesting); }

bool eventFrom(const json& j, engine::InputEvent& e) {
    if (!j.is_array() || j.size() != 8) return false;
    // Types are checked before any get, which would throw on a wrong one. Position and value
    // accept whole numbers too, since JSON may write 5 for 5.0.
    if (!j[0].is_number_integer() || !j[1].is_number_integer() || !j[2].is_number_integer() || !j[3].is_boolean() ||
        !j[4].is_number() || !j[5].is_number() || !j[6].is_number() || !j[7].is_string())
        return false;
    int kind = j[0].get<int>();
    // Checked as an int before the cast, so no kind outside the enum gets through to the replay.
    if (kind < 0 || kind > kLastKind) return false;
    e.kind = static_cast<Kind>(kind);
    e.code = j[1].get<int>();
    e.detail = j[2].get<int>();
    e.down = j[3].get<bool>();
    e.position = {j[4].get<float>(), j[5].get<float>()};
    e.value = j[6].get<float>();
    e.name = j[7].get<std::string>();
    return true;
}

}  // namespace

namespace {

// Why a frame line cannot be played, or "" when `f` holds it.
std::string frameFrom(const std::string& line, RecordedFrame& f) {
    if (nestsTooDeep(line)) return "nested deeper than " + std::to_string(kMaxNesting) + " levels";
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
    json j = json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "not a JSON object";
    // A frame time of zero is accepted: the recorder writes 0.0 when it has no inner clock.
    if (!j.contains("dt") || !j["dt"].is_number() || j["dt"].get<double>() < 0.0) return "no frame time";
    f.dt = j["dt"].get<double>();
    if (j.contains("screen")) {
        const json& s = j["screen"];
        if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() || !s[1].is_number_integer() ||
            s[0].get<int>() < 1 || s[1].get<int>() < 1)
            return "screen is not [width, height]";
        f.screen = std::make_pair(s[0].get<int>(), s[1].get<int>());
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) return "events is not a list";
        for (const json& e : j["events"]) {
            engine::InputEvent event;
            // Counts from 1: with two events already read, the bad one is reported as event 3.
            if (!eventFrom(e, event)) return "malformed event " + std::to_string(f.events.size() + 1);
            f.events.push_back(std::move(event));
        }
    }
    return {};
}

}  // namespace

std::string RecordCut::Note() const {
    return "replay: the record ends at frame " + std::to_string(frame) + " (line " + std::to_string(line) +
           "): " + reason + "; played to there";
}

std::optional<InputRecordFile> ReadInputRecord(const std::string& path, std::string& error) {
    std::error_code ec;
    // The error_code form reports a missing file through ec instead of throwing.
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path + ": " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxRecordBytes) {
        error = path + " is larger than a record can be (" + std::to_string(kMaxRecordBytes >> 20) + " MiB)";
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    InputRecordFile record;
    std::string line;
    std::size_t number = 0;
    // Captures the line counter by reference, so the message names the line being read at the time
    // of the call.
    auto fail = [&](const std::string& what) {
        error = path + " line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        // getline sets eof only when it runs out of input before a line end. In "A\nB" reading B
        // sets it; in "A\nB\n" B is read normally and the next getline fails, ending the loop.
        ++number;
        // Every line is written whole with its line end: a last line without one was cut.
        const bool cut = in.eof();
        // Any fault in the header refuses the whole file, while a bad frame line further down only
        // ends the record.
        if (number == 1) {
            if (cut) return fail("not an input record (the header is cut)");
            if (nestsTooDeep(line)) return fail("not an input record (nested too deep)");
            json j = json::parse(line, nullptr, false);
            if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
            if (!j.contains("ringside_input") || j["ringside_input"] != 1)
                return fail("not an input record (version 1)");
            if (j.contains("scene") && j["scene"].is_string()) record.header.scene = j["scene"].get<std::string>();
            if (j.contains("seed") && !j["seed"].is_null()) {
                // Negative and fractional seeds fail the unsigned test; 4294967295 is the largest
                // accepted. A missing or null seed leaves the header's seed empty.
                if (!j["seed"].is_number_unsigned() || j["seed"].get<std::uint64_t>() > 0xffffffffull)
                    return fail("seed is not a 32-bit unsigned number");
                record.header.seed = j["seed"].get<std::uint32_t>();
            }
            continue;
        }
        // A frame that cannot be played ends the record: the frames before it are played.
        RecordedFrame f;
        std::string reason = cut ? "the line is cut" : frameFrom(line, f);
        if (!reason.empty()) {
            record.cut = RecordCut{record.frames.size() + 1, number, std::move(reason)};
            break;
        }
        record.frames.push_back(std::move(f));
    }
    if (number == 0) {
        error = path + " is empty";
        return std::nullopt;
    }
    // A header with no frames after it is still a valid record; its replay quits on the first call
    // for a frame.
    return record;
}

// ---- recording ----

InputRecorder::InputRecorder(InputRecordHeader header) : header_(std::move(header)) {}

InputRecorder::~InputRecorder() { Close(); }

bool InputRecorder::Open(const std::string& path) {
    if (!file_.Open(path)) return false;
    json h{{"ringside_input", 1}, {"scene", header_.scene}};
    h["seed"] = header_.seed ? json(*header_.seed) : json(nullptr);
    file_.WriteLine(h.dump());
    // Ends the header as a frame of its own, so it does not wait for the first game frame to
    // finish.
    file_.EndFrame();
    // Events that arrive while no frame is open, such as before the first NextFrameSeconds, are
    // dropped. The observer holds `this`, so Close has to clear it.
    engine::InputRecording::SetObserver([this](const engine::InputEvent& e, std::uint64_t) {
        if (frameOpen_) frame_.events.push_back(e);
    });
    return true;
}

// Does nothing without an open frame, so Close can call it again after the last frame was written.
void InputRecorder::flushFrame() {
    if (!frameOpen_) return;
    json j{{"dt", frame_.dt}};
    if (frame_.screen) j["screen"] = json::array({frame_.screen->first, frame_.screen->second});
    if (!frame_.events.empty()) {
        json events = json::array();
        for (const engine::InputEvent& e : frame_.events) events.push_back(eventJson(e));
        j["events"] = std::move(events);
    }
    file_.WriteLine(j.dump());
    file_.EndFrame();  // a run killed at any moment keeps every frame it finished
    frame_ = {};
    frameOpen_ = false;
}

double InputRecorder::NextFrameSeconds() {
    // A frame's events arrive after its time was handed out, so its line can only be written when
    // the next frame starts or on Close. This must come before frame_ takes the new time.
    flushFrame();
    frame_.dt = inner_ ? inner_->NextFrameSeconds() : 0.0;
    std::pair<int, int> screen{engine::Screen::width, engine::Screen::height};
    // screen_ starts at -1 by -1, so the first frame carries the size; later frames carry it only
    // after a change.
    if (screen != screen_) frame_.screen = screen_ = screen;
    frameOpen_ = file_.isOpen();
    return frame_.dt;
}

bool InputRecorder::Close() {
    // The pending frame is written while the file is still open; closing first would lose it.
    flushFrame();
    engine::InputRecording::SetObserver(nullptr);
    return file_.Close();
}

// ---- replay ----

InputReplay::InputReplay(InputRecordFile record, engine::Clock* pacing) : record_(std::move(record)), pacing_(pacing) {
    // Live devices are muted so that their input does not mix with the recorded events. The
    // destructor undoes both settings, since the replay source holds `this`.
    engine::InputRecording::SetMuted(true);
    engine::InputRecording::SetReplaySource([this] { applyFrame(); });
}

InputReplay::~InputReplay() {
    engine::InputRecording::SetReplaySource(nullptr);
    engine::InputRecording::SetMuted(false);
}

double InputReplay::NextFrameSeconds() {
    // Reached when the record has no frames or when frames are still asked for after the last one.
    if (next_ >= record_.frames.size()) {
        noteCut();
        engine::Application::Quit();
        return 0.0;
    }
    if (pacing_) pacing_->NextFrameSeconds();  // keeps the wall clock's frame start for Pace
    const RecordedFrame& f = record_.frames[next_++];
    // A frame without a size keeps the one set by an earlier frame.
    if (f.screen) {
        engine::Screen::width = f.screen->first;
        engine::Screen::height = f.screen->second;
    }
    // next_ has already moved on, so this is true while the last frame is handed out: quitting is
    // requested now and that frame's time is still returned.
    if (next_ == record_.frames.size()) {
        noteCut();
        engine::Application::Quit();
    }
    return f.dt;
}

void InputReplay::noteCut() {
    // Both ends of NextFrameSeconds can get here, so the flag keeps the warning to one.
    if (!record_.cut || cutNoted_) return;
    cutNoted_ = true;
    engine::Debug::LogWarning(engine::LogText(record_.cut->Note(), 512));
}

void InputReplay::Pace(double seconds) {
    if (!pacing_) return;
    // In a window the frames follow the recorded times, not the display's rate.
    double recorded = next_ > 0 ? record_.frames[next_ - 1].dt : seconds;
    pacing_->Pace(recorded);
}

void InputReplay::applyFrame() {
    // next_ points past the frame being played, so its events are at next_ - 1; at 0 no frame has
    // been handed out yet.
    if (next_ == 0 || next_ > record_.frames.size()) return;
    for (const engine::InputEvent& e : record_.frames[next_ - 1].events) engine::InputRecording::Apply(e);
}

}  // namespace content
