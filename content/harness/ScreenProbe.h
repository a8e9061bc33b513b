// Operates the game as a player would, for the screen crawler: from launch it waits until the
// screen has settled, presses the next button of its list at the button's centre through the
// input layer (or the back key, "BACK"; or nothing, "WAIT": until the screen moves on by itself
// or the long wait passes), and after the last press writes what the settled screen
// shows: the scene, the buttons a tap reaches, and the layout faults (a widget outside the
// window or its safe area, two reachable buttons overlapping, a text larger than its box). Then
// it asks the game to quit. A press that ends the game or opens a link is reported as such.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace content {

class ScreenProbe : public engine::EngineSystem {
public:
    // The report is written to `reportPath` (one JSON object).
    ScreenProbe(std::vector<std::string> presses, std::string reportPath);
    void EndFrame() override;

    // A screen has settled when the buttons a tap reaches have not changed for this long (or,
    // on a screen without any, for the longer wait: a loading screen that leaves by itself).
    static constexpr double kSettleSeconds = 1.5;
    static constexpr double kEmptySettleSeconds = 40.0;
    // What a press does may come a moment later (a fade, then a loading panel half a second
    // on): the buttons seen before then still belong to the screen it left.
    static constexpr double kPressTakesSeconds = 1.0;

private:
    bool settled();
    bool press(const std::string& id);
    void report(const std::string& outcome);

    std::vector<std::string> presses_;
    std::string reportPath_;
    std::size_t next_ = 0;
    std::string lastKey_;
    std::string waitingFrom_;
    std::set<std::string> seen_;
    std::string seenScene_;
    double pressedAt_ = -1.0;
    double keySince_ = 0.0;
    std::size_t urlsBefore_ = 0;
    bool done_ = false;
};

// The identity of a button for the crawler: its object names from the root canvas down.
std::string ButtonPath(const engine::GameObject& button);

// The layout faults of the screen shown now, as the report lists them (an array of objects with
// "kind" and "widget"): the same judgement for the crawler and for tests of a single screen.
nlohmann::json ScreenLayoutFaults();

}  // namespace content
