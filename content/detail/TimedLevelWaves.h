// The timed level's fight: waves of opponents until the clock runs out. When an opponent falls a
// fresh one steps in three seconds later; when the player falls the level ends at once, like a
// time-up. The fight's own round keeping (best of three, reloads of "Game_myown") is off here, and
// so are its clock, scores and round banners: the level's clock is the only one. A level is won
// when its clock runs out with the player standing and at least one opponent beaten; that opens
// the next level.
#pragma once

#include <vector>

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
    // The time-up panel's line under the title, and its button to the next level.
    engine::Ref<engine::Text> endLine;
    engine::Ref<engine::GameObject> nextLevelButton;
    int opponentsBeaten = 0;

    void Start() override;
    void Update() override;
    // The clock ran out: the level's result on the panel.
    void TimeUp();

private:
    void nextOpponent();
    void hideFightOnlyHud();
    std::vector<engine::Ref<engine::GameObject>> fightOnly_;
    bool waiting_ = false;
    bool over_ = false;
};

}  // namespace content
