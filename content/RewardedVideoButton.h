// A rewarded-video button as the player sees it: it says what it gives while a video is ready to
// play and "NO VIDEO NOW" (and cannot be pressed) while none is. While it is up without a video it
// asks the networks to load one now and then, so a video that arrives later makes it live.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content {

class RewardedVideoButton : public engine::MonoBehaviour {
public:
    static constexpr const char* kNoVideo = "NO VIDEO NOW";
    // Seconds of real time between two load requests while no video is ready.
    static constexpr double kReloadSeconds = 10.0;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> caption;
    std::string readyCaption = "WATCH VIDEO";

    // A rewarded request now would play a video.
    static bool VideoReady();

    void OnEnable() override;
    void Update() override;

private:
    void refresh();
    double lastLoadAt_ = -1e9;
};

}  // namespace content
