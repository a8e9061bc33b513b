// The main menu's first-run chain: the welcome panel once per installation, on collecting it the
// rate-us panel once, and after that the daily reward on every visit (each behind its switch of
// the ad configuration).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace menus {

class WelcomeReward : public engine::MonoBehaviour {
public:
    static inline engine::Ref<WelcomeReward> Welcome_ins;

    engine::Ref<engine::GameObject> Welcome;
    engine::Ref<engine::GameObject> Rate;
    engine::Ref<engine::GameObject> DailyRewardButton;
    engine::Ref<engine::GameObject> DailyRewardPanel;
    engine::Ref<engine::Text> cointext;

    void Start() override;
    // The welcome panel's collect button; the amount is the panel's business.
    void GetReward(int reward);
    // Shows the daily-reward button and panel.
    void ShowDailyReward();
};

}  // namespace menus
