// The gate every InputDevices entry point passes: it lets an event through (or drops it while
// muted) and reports it once, at the outermost call (ReleaseAll lifts fingers through TouchEvent;
// those inner calls are part of the one recorded event).
#include "engine/input/InputRecording.h"

#include "engine/input/InputDevices.h"
#include "engine/input/detail/InputGate.h"
#include "engine/input/detail/InputState.h"

namespace engine {

namespace {

// One state shared by every gate. depth counts the gates now open, which is how an inner call is
// told from an outermost one.
struct GateState {
    std::function<void(const InputEvent&, std::uint64_t)> observer;
    bool muted = false;
    bool replaying = false;
    int depth = 0;
};

GateState& gate() {
    static GateState g;
    return g;
}

}  // namespace

namespace detail {

// Nested calls pass, as the decision was made at the outermost one. While muted, an outermost
// event passes only if Apply is running. depth is raised before the observer is called, so input
// events the observer itself causes count as nested and are not reported.
InputGate::InputGate(const InputEvent& event) {
    GateState& g = gate();
    outermost_ = g.depth == 0;
    ++g.depth;
    admitted_ = !outermost_ || !g.muted || g.replaying;
    if (admitted_ && outermost_ && g.observer) g.observer(event, inputState().frame);
}

// Lowers depth for refused events as well, since the constructor raised it for those too.
InputGate::~InputGate() { --gate().depth; }

}  // namespace detail

void InputRecording::SetObserver(std::function<void(const InputEvent&, std::uint64_t)> observer) {
    gate().observer = std::move(observer);
}

void InputRecording::SetMuted(bool muted) { gate().muted = muted; }

bool InputRecording::muted() { return gate().muted; }

namespace {
std::function<void()>& replaySource() {
    static std::function<void()> source;
    return source;
}
}  // namespace

void InputRecording::SetReplaySource(std::function<void()> source) { replaySource() = std::move(source); }

void InputRecording::RunReplaySource() {
    // Calling an empty std::function throws, so having no source set must be checked for.
    if (replaySource()) replaySource()();
}

std::uint64_t InputRecording::frame() { return detail::inputState().frame; }

// Sends a recorded event through the normal entry points, with replaying set so that the gate
// admits it even while muted; the observer sees it like any other. What code and detail mean
// depends on the kind: for a touch they are finger and phase, for a pad button slot and button.
void InputRecording::Apply(const InputEvent& e) {
    GateState& g = gate();
    bool was = g.replaying;
    g.replaying = true;
    switch (e.kind) {
        case InputEvent::Kind::Key:
            InputDevices::Key(static_cast<KeyCode>(e.code), e.down);
            break;
        case InputEvent::Kind::MouseButton:
            InputDevices::MouseButton(e.code, e.down, e.position);
            break;
        case InputEvent::Kind::MouseMove:
            InputDevices::MouseMove(e.position);
            break;
        case InputEvent::Kind::Touch:
            InputDevices::TouchEvent(e.code, static_cast<TouchPhase>(e.detail), e.position);
            break;
        case InputEvent::Kind::PadConnected:
            InputDevices::GamepadConnected(e.code, e.down, e.name);
            break;
        case InputEvent::Kind::PadButton:
            InputDevices::GamepadButtonEvent(e.code, static_cast<GamepadButton>(e.detail), e.down);
            break;
        case InputEvent::Kind::PadAxis:
            InputDevices::GamepadAxisEvent(e.code, static_cast<GamepadAxis>(e.detail), e.value);
            break;
        case InputEvent::Kind::ReleaseAll:
            InputDevices::ReleaseAll();
            break;
    }
    // Restores the earlier value instead of false, so an Apply made inside another leaves the
    // outer one still replaying.
    g.replaying = was;
}

}  // namespace engine
