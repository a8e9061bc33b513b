/*
 * Records in a coroutine's promise what it waits for, and links routines that await each other
 * into a parent and child chain. Whoever drives a routine can take leaf() to find the innermost
 * one, whose wait is the one that counts.
 */
#include "engine/core/Routine.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    h.promise().done = true;
    if (Handle parent = h.promise().parent) {
        // Unlinks the finished child so leaf() stops at the parent, then resumes the parent
        // directly by returning its handle.
        parent.promise().child = {};
        parent.promise().wait = WaitKind::None;
        return parent;
    }
    return std::noop_coroutine();
}

// The exception ends here: the routine still reaches its final suspend, so an awaiting parent
// resumes as after a normal finish.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine failed: ") + e.what());
    } catch (...) {
        Debug::LogError("routine failed");
    }
}

Routine::Handle Routine::leaf() const {
    Handle h = handle_;
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    caller.promise().child = handle_;
    caller.promise().wait = WaitKind::Child;
    handle_.promise().parent = caller;
    return handle_;
}

namespace {
void frameWait(Routine::Handle h, WaitKind kind) {
    auto& p = h.promise();
    p.wait = kind;
    p.afterFrame = Time::frameCount;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    frameWait(h, WaitKind::Seconds);
    // Counted from the moment of the await: at 10.0 with 2.5 seconds, the wait ends at 12.5.
    h.promise().until = Time::timeD + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    frameWait(h, WaitKind::SecondsRealtime);
    h.promise().until = Time::unscaledTimeD + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const { frameWait(h, WaitKind::NextFrame); }

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = WaitKind::FixedUpdate;
    Engine& e = Engine::current();
    bool beforeThisStepsEnd = Time::inFixedTimeStep && !e.inFixedResumePhase();
    // With the serial at 7, an await inside step 7 before its resume phase targets 7; any other
    // targets 8.
    p.fixedStep = e.fixedStepSerial() + (beforeThisStepsEnd ? 0 : 1);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    frameWait(h, WaitKind::Until);
    h.promise().predicate = predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    frameWait(h, WaitKind::Until);
    auto pred = predicate;
    h.promise().predicate = [pred] { return !pred(); };
}

}  // namespace engine
