// Pauses the fight when the app goes to the background, as the pause button does but without its
// ad request: on return the pause panel and the paused dialog show, the opponents stand still and
// game time is stopped. Only while the pause button is showing (it could be pressed), so a result
// screen or a dialog already up stays as it is.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class BackgroundPause : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> pauseButton;

    void OnApplicationPause(bool paused) override;
};

}  // namespace game
