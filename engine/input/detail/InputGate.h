// Opened at the top of every InputDevices entry point: admits or drops the event (see
// InputRecording) and reports it to the recorder.
#pragma once

#include "engine/input/InputRecording.h"

namespace engine::detail {

class InputGate {
public:
    explicit InputGate(const InputEvent& event);
    ~InputGate();
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;
    bool admitted() const { return admitted_; }

private:
    bool outermost_ = false;
    bool admitted_ = true;
};

}  // namespace engine::detail
