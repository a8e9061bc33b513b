// Routines, waits, delayed calls and fixed steps against the time scale.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Checks how coroutines, named delayed calls and fixed steps behave on a component as virtual time
// passes. Host's routines append a word to its log at the points they reach, so a test starts
// some, steps the engine and compares the log with the order or silence it expects. Frames last
// 0.02 s unless a test changes them, which turns each wait into a countable number of frames. The
// fixture builds a new engine and host for each test. The later tests use a free routine whose
// local object runs a callback when the routine's frame is destroyed.
class Host : public MonoBehaviour {
public:
    std::vector<std::string> log;
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }

    Routine waitScaled(float s) {
        co_await WaitForSeconds{s};
        log.push_back("scaled");
    }
    Routine waitReal(float s) {
        co_await WaitForSecondsRealtime{s};
        log.push_back("real");
    }
    Routine ticker() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine inner() {
        log.push_back("inner-start");
        co_await WaitForSeconds{0.1f};
        log.push_back("inner-end");
    }
    Routine outer() {
        log.push_back("outer-start");
        co_await inner();
        log.push_back("outer-end");
    }
    // The routine keeps the pointer, not the value, so the caller's bool must outlive the wait.
    Routine untilFlag(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        log.push_back("flag");
    }
    // The count goes up after the wait, so starting the routine adds nothing and the total equals
    // the number of resumes.
    Routine fixedLoop(int* count) {
        for (;;) {
            co_await WaitForFixedUpdate{};
            ++*count;
        }
    }
    // The stop comes from inside the running routine, so its frame has to stay usable until the
    // body reaches the next co_await.
    Routine stopsItself() {
        log.push_back("before");
        StopAllCoroutines();
        co_await NextFrame{};
        log.push_back("after");  // never reached
    }
};

class Routines : public ::testing::Test {
protected:
    engine::testing::TestEngine t{0.02};
    // Not deleted here. After Destroy on its game object a test must not read it again.
    Host* host = nullptr;
    void SetUp() override { host = GameObject::Create("host")->AddComponent<Host>(); }
    // Finds the word anywhere in the log; tests that care about order or repeats compare the whole
    // vector.
    bool logged(const std::string& s) const {
        return std::find(host->log.begin(), host->log.end(), s) != host->log.end();
    }
};

}  // namespace

TEST_F(Routines, startRunsToFirstWaitAndResumesAfterSeconds) {
    host->StartCoroutine(host->outer());
    // No frame has run yet: StartCoroutine itself runs the body, and the nested routine too, up to
    // the first wait.
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-start", "inner-start"}));
    t.step(4);  // 0.08 s
    EXPECT_FALSE(logged("inner-end"));
    t.step(1);  // 0.10 s
    // Both end words arrive in the fifth frame, so the outer routine resumes in the same frame in
    // which the inner one finishes.
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(Routines, timeScaleZeroStopsScaledWaitsDelayedCallsAndFixedStepsButNotRealWaits) {
    int invoked = 0;
    host->StartCoroutine(host->waitScaled(0.1f));
    host->StartCoroutine(host->waitReal(0.1f));
    host->Invoke("later", 0.1f, [&] { ++invoked; });
    // One frame at normal speed uses up 0.02 s of each 0.1 s wait before time stops.
    t.step(1);
    int fixedBefore = host->fixedSteps;
    Time::timeScale = 0.0f;
    // 20 frames are 0.4 s of real time, well past 0.1 s, while scaled time stands still.
    t.step(20);
    EXPECT_TRUE(logged("real"));
    EXPECT_FALSE(logged("scaled"));
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(host->fixedSteps, fixedBefore);
    EXPECT_TRUE(host->IsInvoking("later"));
    Time::timeScale = 1.0f;
    // Five frames bring scaled time to 0.12 s, counting the one before the freeze, so both scaled
    // waits are over.
    t.step(5);
    EXPECT_TRUE(logged("scaled"));
    EXPECT_EQ(invoked, 1);
    EXPECT_FALSE(host->IsInvoking("later"));
}

TEST_F(Routines, fixedStepCountFollowsScaledTime) {
    t.setFrameSeconds(0.05);  // 2.5 fixed steps a frame
    // The half step left over from a frame has to carry into the next; dropping it would give 2
    // steps a frame and 8 in all.
    t.step(4);                // 0.2 s -> 10 steps
    EXPECT_EQ(host->fixedSteps, 10);
    Time::timeScale = 0.5f;
    t.step(4);  // 0.1 s of game time -> 5 steps
    EXPECT_EQ(host->fixedSteps, 15);
}

TEST_F(Routines, waitForFixedUpdateResumesOncePerStep) {
    int count = 0;
    host->StartCoroutine(host->fixedLoop(&count));
    t.setFrameSeconds(0.04);  // two fixed steps a frame
    // Three frames of two steps give 6 resumes; resuming once a frame would give 3.
    t.step(3);
    EXPECT_EQ(count, 6);
}

TEST_F(Routines, waitUntilChecksEachFrame) {
    bool flag = false;
    host->StartCoroutine(host->untilFlag(&flag));
    t.step(3);
    EXPECT_FALSE(logged("flag"));
    flag = true;
    t.step(1);
    EXPECT_TRUE(logged("flag"));
}

TEST_F(Routines, stopByNameStopAllAndDeactivationEndRoutines) {
    host->StartCoroutine(host->ticker(), "tick");
    t.step(2);
    size_t ticks = host->log.size();
    EXPECT_TRUE(host->IsRunningCoroutine("tick"));
    host->StopCoroutine("tick");
    t.step(2);
    EXPECT_EQ(host->log.size(), ticks);
    EXPECT_FALSE(host->IsRunningCoroutine("tick"));

    host->StartCoroutine(host->ticker());
    host->StartCoroutine(host->waitScaled(0.05f));
    host->StopAllCoroutines();
    // Taken after the start, because ticker logs its first word as soon as it is started.
    ticks = host->log.size();
    // 0.1 s is longer than the 0.05 s wait, so an unchanged log shows that the waiting routine was
    // dropped as well as the ticking one.
    t.step(5);
    EXPECT_EQ(host->log.size(), ticks);

    host->StartCoroutine(host->ticker(), "tick");
    host->gameObject().SetActive(false);
    ticks = host->log.size();
    host->gameObject().SetActive(true);
    t.step(3);
    EXPECT_EQ(host->log.size(), ticks);  // reactivation does not bring routines back
}

namespace {
// Runs `body` when the routine holding it is stopped (its frame goes, and its locals with it).
struct OnUnwind {
    std::function<void()> body;
    // Runs when the coroutine frame holding the object is destroyed, which may be in the middle of
    // a StopCoroutine call.
    ~OnUnwind() {
        if (body) body();
    }
};
// The name is taken by value so that the frame owns its copy; a reference to the caller's
// temporary string would dangle after the first suspension. The host is held by reference and must
// outlive the routine.
Routine tickAs(Host& host, std::string name, std::function<void()> onUnwind = {}) {
    OnUnwind unwind{std::move(onUnwind)};
    for (;;) {
        host.log.push_back(name);
        co_await NextFrame{};
    }
}
}  // namespace

// Stopping by name among several routines stops every routine of that name and no other, also
// when a stopped routine's locals stop another of the host's routines as they go.
TEST_F(Routines, stopByNameAmongManyStopsEachOfThatNameOnly) {
    for (const char* name : {"a", "b", "a", "a", "b", "c", "a"}) host->StartCoroutine(tickAs(*host, name), name);
    host->StartCoroutine(tickAs(*host, "d", [this] { host->StopCoroutine("c"); }), "d");
    // The four routines named "a" are spread between the others, so removal must not skip a
    // neighbour as the list shrinks.
    host->StopCoroutine("a");
    EXPECT_FALSE(host->IsRunningCoroutine("a"));
    // Destroying d's frame calls StopCoroutine("c") while this call is still under way, so the
    // host must cope with its routines changing during a stop.
    host->StopCoroutine("d");
    EXPECT_FALSE(host->IsRunningCoroutine("c"));
    EXPECT_TRUE(host->IsRunningCoroutine("b"));
    // Each start has already logged a word, so the log is emptied to leave just what the next
    // frame adds.
    host->log.clear();
    t.step(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"b", "b"}));
    host->StopAllCoroutines();
    t.step(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"b", "b"}));
}

TEST_F(Routines, routineCanStopItselfSafely) {
    host->StartCoroutine(host->stopsItself());
    t.step(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"before"}));
}

TEST_F(Routines, namedFactoryAndInvokeCancel) {
    // The factory makes a new routine when it is started by name.
    host->RegisterCoroutine("wait", [this] { return host->waitScaled(0.02f); });
    host->StartCoroutine("wait");
    int calls = 0;
    host->InvokeRepeating("rep", 0.0f, 0.04f, [&] { ++calls; });
    // Adds 100 so that a call which should have been cancelled cannot pass for a repeat.
    host->Invoke("one", 0.5f, [&] { calls += 100; });
    t.step(5);  // 0.1 s: repeats at 0, 0.04, 0.08
    EXPECT_TRUE(logged("scaled"));
    EXPECT_EQ(calls, 3);
    host->CancelInvoke("rep");
    EXPECT_TRUE(host->IsInvoking("one"));
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    // Passes the 0.5 s at which "one" was due, so a count still at 3 shows that both calls were
    // cancelled.
    t.advance(1.0);
    EXPECT_EQ(calls, 3);
}

TEST_F(Routines, destroyedHostDropsItsRoutinesAndInvokes) {
    int calls = 0;
    host->StartCoroutine(host->ticker());
    host->Invoke("x", 0.05f, [&] { ++calls; });
    Destroy(&host->gameObject());
    // 0.2 s is past the 0.05 s delay, and the ticker would have had ten chances to write to the
    // destroyed host.
    t.step(10);
    EXPECT_EQ(calls, 0);
}
