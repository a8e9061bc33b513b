// The timed level's fight: waves of opponents until the clock runs out. When an opponent falls a
// fresh one steps in three seconds later; when the player falls the level ends at once, like a
// time-up. The fight's own round keeping (best of three, reloads of "Game_myown") is off here.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace content {

class TimedLevelWaves : public engine::MonoBehaviour {
public:
    // Shown when the player falls (the time-up panel, retitled).
    engine::Ref<engine::GameObject> endPanel;
    engine::Ref<engine::Text> endTitle;
    engine::Ref<engine::Text> waveText;
    int opponentsBeaten = 0;

    void Start() override;
    void Update() override;

private:
    void nextOpponent();
    bool waiting_ = false;
    bool over_ = false;
};

}  // namespace content
