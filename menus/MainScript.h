// The timed level's clock: the time limit of the chosen level, the countdown shown as
// "MM : SS", and the time-up that stops the game and mutes it. Free mode (`untimed`) has no
// clock: nothing counts and no time-up comes.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace menus {

class MainScript : public engine::MonoBehaviour {
public:
    // Seconds left.
    static inline float targetTime = 0.0f;

    engine::Ref<engine::GameObject> ChotaRCC;
    engine::Ref<engine::Text> TimeText;
    engine::Ref<engine::GameObject> pause_Button;
    bool Time_Addi_Stopper = false;
    engine::Ref<engine::GameObject> Time_Up;
    bool untimed = false;
    // While set and false, the clock stands (the level has not begun).
    std::function<bool()> running;
    // Called once at the time-up, after the panel shows.
    std::function<void()> onTimeUp;

    void Start() override;
    void Update() override;

    // The time limit of level StaticVariables::MaxLevels (1..10); other values keep targetTime.
    void InitializeLevel();
    // The time-up is no longer handled.
    void Add_Play() { Time_Addi_Stopper = false; }

    static std::string ToHourseMinutesSeconds(float seconds);
    static std::string ToDualDigit(int value);
};

}  // namespace menus
