#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputRecording.h"
#include "engine/input/detail/InputState.h"

namespace engine {

InputSystem::InputSystem() { Input::Reset(); }

InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::PollInput() {
    auto& s = detail::inputState();
    ++s.frame;

    // Fingers that read Ended last frame are gone; fingers that lifted in the frame they landed
    // end now.
    std::erase_if(s.touches, [&](const detail::TouchRecord& t) { return t.endedFrame != 0 && t.endedFrame < s.frame; });
    if (s.mouseFromTouch && s.mouseTouchId < 0) s.mouseFromTouch = false;
    for (auto& t : s.touches) {
        t.frameStartPosition = t.position;
        if (t.endPending) {
            t.endPending = false;
            InputDevices::TouchEvent(t.fingerId, t.pendingCancel ? TouchPhase::Canceled : TouchPhase::Ended,
                                     t.position);
        }
    }

    // Apply what is due, keep the rest in order; an applied event may queue more.
    std::deque<detail::QueuedInput> pending;
    pending.swap(s.queue);
    std::deque<detail::QueuedInput> later;
    for (auto& q : pending) {
        if (q.pollsToWait > 0) {
            --q.pollsToWait;
            later.push_back(std::move(q));
        } else {
            q.apply();
        }
    }
    for (auto& q : s.queue) later.push_back(std::move(q));
    s.queue.swap(later);
    InputRecording::RunReplaySource();
}

void InputSystem::ReleaseAll() { InputDevices::ReleaseAll(); }

}  // namespace engine
