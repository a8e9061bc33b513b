// Opens each frame's input step. Add it before every other system: its PollInput starts a new
// input frame (last frame's Down/Up edges expire), finishes lifted fingers, and applies the
// events queued by Input::Inject*. Device events that the window system hands over afterwards in
// the same step count for this frame.
#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    void PollInput() override;
    // The app was paused or lost focus: nothing stays held.
    void ReleaseAll();
};

}  // namespace engine
