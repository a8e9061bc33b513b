// A light switch in the arena: each time the player's fighter walks into its trigger the light
// goes on or off. The on/off flag is shared by every switch.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class lightEnabler : public engine::MonoBehaviour {
public:
    static inline bool lightAlter = false;

    engine::Ref<engine::GameObject> light;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
