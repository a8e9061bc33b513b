// The interstitial of an outcome screen ("YOU WIN!", "YOU LOST", a level's success or failure):
// the player reads the result first. It is asked for once the screen has been up kSeconds of real
// time (the outcome dialogs stop game time), and only while the screen is still up: a player who
// has already tapped on gets no ad over the next round.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

struct OutcomeAd {
    static constexpr float kSeconds = 2.0f;
    static engine::Routine Request(engine::Ref<engine::GameObject> screen);
};

}  // namespace game
