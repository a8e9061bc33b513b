// A see-through trigger: while a collider tagged "ring" is inside it (and `cube` is shown) the
// animator's "on" is set, fading what stands between the camera and the ring.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class transparent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> cube;
    engine::Ref<engine::Animator> ani;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
