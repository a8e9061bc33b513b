// The rate-us panel: rate now (analytics event and the game's store page) or later; either way
// the daily reward follows when it is switched on.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace menus {

class RateMe : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> RatePanel;

    void RateNow();
    void RateLater();
};

}  // namespace menus
