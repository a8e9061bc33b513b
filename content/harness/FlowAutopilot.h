// Walks the menus unattended, as a player would: on each screen it taps the buttons a player
// would use to get to a fight (tick and OK on the consent screen, No on the offer dialog, collect
// and later on the first-run panels, Play, a fighter, the next fight on the result screens).
// Taps go through the pointer like a real tap, one at a time and not faster than a person.
// It prints "autopilot: reached <scene name> at <t> s" (unscaled seconds since launch) as each
// scene starts. On the main menu it watches one rewarded video a visit when one is ready
// ("autopilot: watches a video"). With a display it closes each full-screen ad it meets, as the
// player would ("autopilot: closes the ad"). The fights themselves are played by the fight autopilot.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace content {

class FlowAutopilot : public engine::EngineSystem {
public:
    // A button to tap on a screen; `once` buttons are tapped once per visit of the scene.
    struct Step {
        Step(std::string b, bool o = false, std::string s = {}) : button(std::move(b)), once(o), says(std::move(s)) {}
        std::string button;
        bool once = false;
        // Printed as "autopilot: <says>" when the button is tapped (empty: nothing).
        std::string says;
    };

    FlowAutopilot();
    void EndFrame() override;

    // The scenes reached so far, in order.
    const std::vector<std::string>& reached() const { return reached_; }
    // The steps of a scene, in priority order (the first visible and usable one is tapped).
    static const std::vector<Step>& StepsFor(const std::string& scene);

private:
    void onSceneLoaded(const std::string& name);
    // With a display, closes the full-screen ad on top once it has been seen; true while one is up.
    bool closeAd();

    std::vector<std::string> reached_;
    std::vector<std::string> tappedOnce_;
    std::string scene_;
    float nextTapAt_ = 0.0f;
    float adSeenAt_ = -1.0f;
};

}  // namespace content
