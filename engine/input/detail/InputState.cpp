/*
 * Holds the single InputState that the input layer shares, built on first use with the default
 * button bindings. A reset assigns over that same object, so references from inputState() stay
 * valid while the frame counter returns to 0 and queued events are discarded.
 */
#include "engine/input/detail/InputState.h"

namespace engine::detail {

namespace {
void bindDefaults(InputState& s) {
    using K = KeyCode;
    using G = GamepadButton;
    s.buttonBindings = {
        {"Punch", {{K::J}, {G::X}}},          {"Kick", {{K::K}, {G::Y}}},
        {"Jump", {{K::Space}, {G::A}}},       {"Defend", {{K::L}, {G::RightShoulder}}},
        {"Submit", {{K::Return}, {G::A}}},    {"Cancel", {{K::Escape}, {G::B, G::Back}}},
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
