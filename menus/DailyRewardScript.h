// The daily-reward button's handler: opens the daily-rewards panel.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace menus {

class DailyRewardScript : public engine::MonoBehaviour {
public:
    static inline engine::Ref<DailyRewardScript> DailyReward_ins;

    engine::Ref<engine::GameObject> DailyReward;

    void Start() override { DailyReward_ins = this; }
    void OnDailyRewardButtonClicked() {
        if (DailyReward) DailyReward->SetActive(true);
    }
};

}  // namespace menus
