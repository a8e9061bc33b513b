// What a player sees of a blow: a spark at the point of contact on every landed hit (in front of
// the struck body, where the camera sees it; bigger for a chain's last blow, a knock-down blow and
// a weapon), a shield flash on every blocked blow and a guard shown while the player holds block,
// and a short shake of the screen when a fighter is knocked down. One per fight scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {
struct FightEvent;
}  // namespace game

namespace content {

class FightFeedback : public engine::MonoBehaviour {
public:
    static constexpr float kSparkScale = 1.2f;
    static constexpr float kHeavySparkScale = 2.0f;
    static constexpr float kKnockDownShake = 0.35f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Heavy blows get the big spark: knock-down blows, weapon swings, the last blow of the
    // attacker's punch or kick chain, the jump kick.
    static bool IsHeavy(const game::FightEvent& e);

private:
    void onEvent(const game::FightEvent& e);
    int listener_ = 0;
    engine::Ref<engine::GameObject> guard_;
};

}  // namespace content
