// Numbers are written with four decimals (positions, times) so that lines stay short and two
// traces of the same run compare equal line by line.
#include "content/harness/FightTrace.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "content/harness/Autopilot.h"
#include "content/harness/FightSample.h"
#include "engine/core/Time.h"
#include "game/FightEvents.h"

namespace content {

namespace {

// A tiny negative such as -0.00001 prints as "-0.0000"; it becomes "0.0000" so that the sign of a
// rounded zero cannot make two traces differ.
std::string fixed4(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    return s == "-0.0000" ? "0.0000" : s;
}

// dump() adds the surrounding quotes and escapes quotes, backslashes and control characters, so a
// name cannot break the line's JSON. It throws on text that is not valid UTF-8.
std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

const char* eventName(game::FightEventKind k) {
    switch (k) {
        case game::FightEventKind::Hit:
            return "hit";
        case game::FightEventKind::Block:
            return "block";
        case game::FightEventKind::KnockDown:
            return "knockdown";
        case game::FightEventKind::StandUp:
            return "standup";
        case game::FightEventKind::Death:
            return "death";
    }
    return "unknown";
}

// Starts a JSON object and leaves it open: the caller appends its own fields and the closing
// brace.
std::string frameAndTime() {
    return "{\"frame\": " + std::to_string(engine::Time::frameCount) + ", \"t\": " + fixed4(engine::Time::timeD);
}

}  // namespace

FightTrace::~FightTrace() { Close(); }

bool FightTrace::Open(const std::string& path) {
    // The listener is added only once the file is open, so a failed open leaves none to remove.
    if (!file_.Open(path)) return false;
    listener_ = game::FightEvents::onFightEvent.AddListener([this](const game::FightEvent& e) { onEvent(e); });
    return true;
}

bool FightTrace::Close() {
    // The listener holds `this`, so it must go before the object does; the destructor calls Close
    // for that. Zero means none is registered, so a second Close skips the removal.
    if (listener_) game::FightEvents::onFightEvent.RemoveListener(listener_);
    listener_ = 0;
    return file_.Close();
}

void FightTrace::onEvent(const game::FightEvent& e) {
    std::string line = frameAndTime() + ", \"event\": \"" + eventName(e.kind) + "\"";
    // Either fighter may be absent; it is then a bare JSON null, not a quoted name.
    line += ", \"who\": " + (e.who ? quoted(Autopilot::DisplayNameOf(*e.who)) : std::string("null"));
    line += ", \"by\": " + (e.by ? quoted(Autopilot::DisplayNameOf(*e.by)) : std::string("null"));
    line += ", \"damage\": " + std::to_string(e.damage) + "}";
    file_.WriteLine(line);
}

void FightTrace::EndFrame() {
    if (!file_.isOpen()) return;
    writeFighters();
    file_.EndFrame();
}

void FightTrace::writeFighters() {
    std::vector<FighterSample> fighters = SampleFighters();
    // Without fighters no line is written, but EndFrame still ends the frame on the file, which
    // may hold event lines.
    if (fighters.empty()) return;
    std::string line = frameAndTime() + ", \"fighters\": [";
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const FighterSample& f = fighters[i];
        if (i) line += ", ";
        line += "{\"name\": " + quoted(f.name) + ", \"side\": \"" + (f.player ? "player" : "opponent") + "\"";
        line += ", \"state\": \"" + std::string(UnitStateName(f.state)) + "\", \"anim\": " + quoted(f.anim);
        line += ", \"clip_t\": " + fixed4(f.clipTime);
        line += ", \"pos\": [" + fixed4(f.position.x) + ", " + fixed4(f.position.y) + ", " + fixed4(f.position.z) + "]";
        line += ", \"hp\": " + std::to_string(f.hp) + ", \"facing\": " + std::to_string(f.facing) + "}";
    }
    line += "]}";
    file_.WriteLine(line);
}

}  // namespace content
