#include "engine/input/detail/InputState.h"

namespace engine::detail {

namespace {
void bindDefaults(InputState& s) {
    using K = KeyCode;
    using G = GamepadButton;
    // The engine's own buttons, for the UI: a game binds its own names (Input::SetButtonBinding).
    s.buttonBindings = {
        {"Submit", {{K::Return}, {G::A}}},
        {"Cancel", {{K::Escape}, {G::B, G::Back}}},
        {"Pause", {{K::Escape}, {G::Start}}},
    };
}

InputState& storage() {
    static InputState s = [] {
        InputState fresh;
        bindDefaults(fresh);
        return fresh;
    }();
    return s;
}
}  // namespace

InputState& inputState() { return storage(); }

void resetInputState() {
    storage() = InputState{};
    // The fresh state has an empty binding map, so the defaults must be filled in again.
    bindDefaults(storage());
}

}  // namespace engine::detail
