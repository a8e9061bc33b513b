// Clip playback arithmetic: wrapping, key sampling, event passes over a stretch of play, exit
// times and root displacement.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationMath.h"

using namespace engine;

namespace {

// Builds events at the given times, in the given order, without arguments. The name uses the size
// before the push, so the first is E0 and the second E1. Nothing is sorted here, so callers list
// times in ascending order.
std::vector<AnimationEvent> eventsAt(std::initializer_list<float> times) {
    std::vector<AnimationEvent> out;
    for (float t : times) out.push_back({t, "E" + std::to_string(out.size()), {}});
    return out;
}

// Returns the collected result as a value so it can be compared in one expression. The entries are
// indices into the events, in firing order, and an index repeats when a loop passes its event
// again.
std::vector<std::size_t> firings(const std::vector<AnimationEvent>& events, double from, double to, float length,
                                 bool loop, bool includeStart, std::size_t max = 64) {
    std::vector<std::size_t> out;
    AnimationMath::CollectEventFirings(events, from, to, length, loop, includeStart, max, out);
    return out;
}

}  // namespace

// Looping time wraps to the remainder: 7.3 s in a 0.5 s clip is 14 whole loops and 0.3 s. A time
// exactly on a loop's end, 2.0 with length 1, counts as the start of the next loop and gives 0.
// Without looping the time is held between 0 and the length.
TEST(AnimationMath_ClipTime, WrapsLoopsAndClampsOthers) {
    struct Case {
        double play;
        float length;
        bool loop;
        float expected;
    } cases[] = {
        {0.25, 1.0f, true, 0.25f},  {1.25, 1.0f, true, 0.25f}, {2.0, 1.0f, true, 0.0f},   {7.3, 0.5f, true, 0.3f},
        {0.25, 1.0f, false, 0.25f}, {1.25, 1.0f, false, 1.0f}, {-0.1, 1.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("play " + std::to_string(c.play) + (c.loop ? " looping" : " clamped"));
        EXPECT_NEAR(AnimationMath::ClipTime(c.play, c.length, c.loop), c.expected, 1e-5f);
    }
}

TEST(AnimationMath_SampleRotation, SlerpsBetweenKeysAndHoldsOutside) {
    // The last two keys are equal, and the first is the identity, which is also what an empty
    // track must give.
    std::vector<RotationKey> keys = {
        {0.0f, Quaternion::Euler(0, 0, 0)}, {1.0f, Quaternion::Euler(90, 0, 0)}, {2.0f, Quaternion::Euler(90, 0, 0)}};
    // Rotations are compared by the angle between them, in degrees, rather than by components,
    // because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(Quaternion::Angle(AnimationMath::SampleRotation(keys, 0.5f), Quaternion::Euler(45, 0, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(AnimationMath::SampleRotation(keys, 0.25f), Quaternion::Euler(22.5f, 0, 0)), 0.0f,
                0.05f);
    EXPECT_NEAR(Quaternion::Angle(AnimationMath::SampleRotation(keys, -1.0f), Quaternion::identity()), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(AnimationMath::SampleRotation(keys, 5.0f), Quaternion::Euler(90, 0, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(AnimationMath::SampleRotation({}, 0.3f), Quaternion::identity()), 0.0f, 0.05f);
}

// The keys start at 0.5 s and not at 0, so a sampler that assumed a key at 0 would be caught. At
// 1.0 s the time is half way between them, so the value is half way from 1 to 3. An empty track
// gives 0.
TEST(AnimationMath_SampleFloat, LinearBetweenKeysHeldOutside) {
    std::vector<FloatKey> keys = {{0.5f, 1.0f}, {1.5f, 3.0f}};
    EXPECT_FLOAT_EQ(AnimationMath::SampleFloat(keys, 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(AnimationMath::SampleFloat(keys, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationMath::SampleFloat(keys, 9.0f), 3.0f);
    EXPECT_FLOAT_EQ(AnimationMath::SampleFloat({}, 1.0f), 0.0f);
}

// A stretch leaves out its start and includes its end, so consecutive frames share each boundary
// without firing it twice; includeStart adds the start for the frame that enters a state. The
// boundary cases use 0.125 and 0.25, which float and double hold exactly. From 0.05 to 0.15 in a
// 0.1 s loop, the event at the end fires before the one at 0, which belongs to the next loop: {1,
// 0}.
TEST(AnimationMath_EventFirings, PassesPerStretch) {
    struct Case {
        const char* what;
        std::vector<AnimationEvent> events;
        double from, to;
        float length;
        bool loop, includeStart;
        std::vector<std::size_t> expected;
    } cases[] = {
        {"inside the stretch", eventsAt({0.2f}), 0.1, 0.3, 1.0f, false, false, {0}},
        {"exactly at the end of the stretch", eventsAt({0.25f}), 0.125, 0.25, 1.0f, false, false, {0}},
        {"exactly at the start is the previous stretch's", eventsAt({0.125f}), 0.125, 0.25, 1.0f, false, false, {}},
        {"at 0 when the state is entered", eventsAt({0.0f}), 0.0, 0.016, 1.0f, false, true, {0}},
        {"at 0 not again afterwards", eventsAt({0.0f}), 0.016, 0.032, 1.0f, false, false, {}},
        {"at the end of a clamped clip, reached", eventsAt({1.0f}), 0.99, 1.2, 1.0f, false, false, {0}},
        {"at the end of a clamped clip, once only", eventsAt({1.0f}), 1.2, 1.4, 1.0f, false, false, {}},
        {"a big step over a clamped clip", eventsAt({0.1f, 0.2f}), 0.0, 5.0, 0.3f, false, false, {0, 1}},
        {"a big step over a looping clip fires each loop",
         eventsAt({0.05f}),
         0.0,
         0.5,
         0.1f,
         true,
         false,
         {0, 0, 0, 0, 0}},
        {"loops interleave in time order", eventsAt({0.02f, 0.07f}), 0.0, 0.25, 0.1f, true, false, {0, 1, 0, 1, 0}},
        {"at 0 of a loop fires on each wrap", eventsAt({0.0f}), 0.05, 0.35, 0.1f, true, false, {0, 0, 0}},
        {"end and start of a loop both fire at the wrap",
         eventsAt({0.0f, 0.1f}),
         0.05,
         0.15,
         0.1f,
         true,
         false,
         {1, 0}},
        {"far into a looping clip", eventsAt({0.5f}), 1000.4, 1000.6, 1.0f, true, false, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing whole lists checks the order and the repeats along with the set of events.
        EXPECT_EQ(firings(c.events, c.from, c.to, c.length, c.loop, c.includeStart), c.expected);
    }
}

TEST(AnimationMath_EventFirings, ConsecutiveStretchesFireEachPassOnce) {
    // Frame times that do not divide the loop evenly, over many loops.
    auto events = eventsAt({0.0f, 0.1f, 0.25f, 0.3f});
    const float length = 0.3f;
    std::size_t fired = 0;
    double t = 0.0;
    bool first = true;
    for (int frame = 0; frame < 1000; ++frame) {
        // The end of one frame is handed on unchanged as the start of the next, so no gap or
        // overlap can come from rounding. Only the first frame includes its start.
        double next = t + 0.0173;
        fired += firings(events, t, next, length, true, first).size();
        first = false;
        t = next;
    }
    // Each loop passes 0 (at its start), 0.1, 0.25 and 0.3 (its end).
    std::size_t loops = static_cast<std::size_t>(std::floor(t / length));
    // The leading 1 is the event at 0 on entry. After 1000 frames t is about 17.3 s, or 57 loops
    // and 0.2 s. Each loop adds 0.1, 0.25, 0.3 and the 0 of the following loop, and the remainder
    // has passed 0.1 but not 0.25, so 1 + 228 + 1 = 230.
    std::size_t expected =
        1 + loops * 4 + (std::fmod(t, length) >= 0.1 ? 1 : 0) + (std::fmod(t, length) >= 0.25 ? 1 : 0);
    EXPECT_EQ(fired, expected);
}

// 100 s of a 0.01 s loop would fire about 10000 times. The limit cuts one call off at 64, so a
// very long step stays bounded.
TEST(AnimationMath_EventFirings, CappedPerStep) {
    EXPECT_EQ(firings(eventsAt({0.005f}), 0.0, 100.0, 0.01f, true, false, 64).size(), 64u);
}

TEST(AnimationMath_ExitTime, ClampedOnceReachedLoopingOnCrossing) {
    struct Case {
        double from, to;
        float exitTime;
        bool loop, expected;
    } cases[] = {
        {0.8, 0.95, 0.9f, false, true}, {0.95, 1.1, 0.9f, false, true}, {0.5, 0.8, 0.9f, false, false},
        {0.0, 0.0, 0.0f, false, true},  {0.8, 0.95, 0.9f, true, true},  {0.95, 1.1, 0.9f, true, false},
        {1.85, 1.95, 0.9f, true, true}, {0.9, 1.2, 1.0f, true, true},   {0.0, 0.02, 0.0f, true, false},
        {2.2, 2.6, 1.5f, true, true},   {0.2, 0.6, 1.5f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " exit " + std::to_string(c.exitTime) +
                     (c.loop ? " looping" : " clamped"));
        EXPECT_EQ(AnimationMath::ExitTimeReached(c.from, c.to, c.exitTime, c.loop), c.expected);
    }
}

TEST(AnimationMath_RootDisplacement, CarriesWholeLoopsAndStopsAtClampedEnd) {
    std::vector<FloatKey> keys = {{0.0f, 0.0f}, {1.0f, 2.0f}};
    EXPECT_NEAR(AnimationMath::RootDisplacement(keys, 0.25, 0.5, 1.0f, false), 0.5f, 1e-5f);
    EXPECT_NEAR(AnimationMath::RootDisplacement(keys, 0.5, 3.0, 1.0f, false), 1.0f, 1e-5f);
    // Both ends sample to 1 within the loop, so the whole 4 comes from two loops of 2 each.
    EXPECT_NEAR(AnimationMath::RootDisplacement(keys, 0.5, 2.5, 1.0f, true), 4.0f, 1e-5f);
    // Across the wrap, the samples are 1.8 and 0.2. Without the 2 carried over from the finished
    // loop the root would jump back by 1.6 instead of moving on by 0.4.
    EXPECT_NEAR(AnimationMath::RootDisplacement(keys, 0.9, 1.1, 1.0f, true), 0.4f, 1e-5f);
}
