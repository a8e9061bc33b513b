// Switches between the main camera and an alternative camera object; each call toggles.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class ChangeCamera : public engine::Cloneable<ChangeCamera, engine::MonoBehaviour> {
public:
    static inline engine::Ref<ChangeCamera> instance;  // the last that woke

    int index = 0;                            // 0: main camera shown, 1: alternative shown
    engine::Ref<engine::GameObject> camera;   // the object tagged "MainCamera", found at start
    engine::Ref<engine::GameObject> camera2;  // the alternative

    void Awake() override;
    void Start() override;

    void cameraAlternate();
};

}  // namespace game
