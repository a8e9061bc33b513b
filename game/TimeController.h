// The round clock: counts down from the time limit of the loaded scene's place in the build and,
// when it runs out, opens the times-up dialog of the main camera's GameDialogs (once per round).
// `Pasue` is the pause button's handler: the paused dialog, time stopped, controls hidden.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class TimeController : public engine::MonoBehaviour {
public:
    static inline bool isTimeOver = false;
    static inline bool isGamePaused = false;

    engine::Ref<engine::Text> timeTM;
    // Seconds per scene, by build position 0..12.
    std::array<int, 13> timeToCompleteLevels{1000, 1000, 600, 600, 400, 300, 300, 300, 300, 300, 200, 200, 20};
    float timeToCompleteLevel = 0.0f;
    engine::Ref<engine::GameObject> buttonPaused;
    engine::Ref<engine::GameObject> GameControls;
    engine::Ref<engine::GameObject> zoomSprite;

    void Start() override;
    void Update() override;
    void Pasue();

    // "0" + minutes + ":" + two-digit seconds of `secondsLeft` (65.4 -> "01:05", 1000 -> "016:40").
    static std::string ClockText(float secondsLeft);
};

}  // namespace game
