/*
 * Samples key lists and works out what a stretch of play passes, from the arguments alone and
 * without stored state. Both samplers find their pair of keys through keyAfter, and root
 * displacement builds on the float sampler. Play times stay unwrapped doubles until whole loops
 * are taken off, and key lists must be sorted by time.
 */
#include "engine/anim/AnimationMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Index of the first key strictly after `time`.
template <class Key>
std::size_t keyAfter(const std::vector<Key>& keys, float time) {
    // With keys at 0, 0.2 and 0.5, a time of 0.2 gives 2, a negative time gives 0, and 0.5 or
    // later gives 3, the size.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<std::size_t>(it - keys.begin());
}

// Play time with whole loops carried over: loops * (whole-loop displacement) + value in the loop.
double unwrappedRoot(const std::vector<FloatKey>& keys, double t, float length, bool loop) {
    if (!loop) return AnimationMath::SampleFloat(keys, AnimationMath::ClipTime(t, length, false));
    double loops = std::floor(t / length);
    // The value at 0 is subtracted because a curve need not start at zero. For length 0.5 and
    // values from 0 to 0.3, t = 1.2 gives 2 * 0.3 + 0.12 = 0.72.
    double perLoop =
        static_cast<double>(AnimationMath::SampleFloat(keys, length)) - AnimationMath::SampleFloat(keys, 0.0f);
    return loops * perLoop + AnimationMath::SampleFloat(keys, static_cast<float>(t - loops * length));
}

}  // namespace

float AnimationMath::ClipTime(double playTime, float length, bool loop) {
    // Handles a zero length before the division below. Negative play time holds the start, in
    // looping clips too.
    if (length <= 0.0f || playTime <= 0.0) return 0.0f;
    if (!loop) return playTime >= length ? length : static_cast<float>(playTime);
    // With length 0.5 and play time 1.7, three loops (1.5 s) come off and 0.2 remains.
    double wrapped = playTime - std::floor(playTime / length) * length;
    // Rounding can leave a hair under zero or land on the length itself; both mean the loop start.
    if (wrapped < 0.0 || wrapped >= length) wrapped = 0.0;
    return static_cast<float>(wrapped);
}

Quaternion AnimationMath::SampleRotation(const std::vector<RotationKey>& keys, float time) {
    if (keys.empty()) return Quaternion::identity();
    std::size_t next = keyAfter(keys, time);
    if (next == 0) return keys.front().rotation;
    if (next == keys.size()) return keys.back().rotation;
    const RotationKey& a = keys[next - 1];
    const RotationKey& b = keys[next];
    float span = b.time - a.time;
    // Sorted keys give a.time <= time < b.time and so a positive span; the test keeps keys out of
    // order from dividing by zero.
    if (span <= 0.0f) return b.rotation;
    return Quaternion::Slerp(a.rotation, b.rotation, (time - a.time) / span);
}

float AnimationMath::SampleFloat(const std::vector<FloatKey>& keys, float time) {
    if (keys.empty()) return 0.0f;
    std::size_t next = keyAfter(keys, time);
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const FloatKey& a = keys[next - 1];
    const FloatKey& b = keys[next];
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // From 0 at 0 s to -0.05 at 0.25 s, the value at 0.1 s is -0.02.
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

void AnimationMath::CollectEventFirings(const std::vector<AnimationEvent>& events, double from, double to, float length,
                                        bool loop, bool includeStart, std::size_t maxFirings,
                                        std::vector<std::size_t>& out) {
    if (events.empty() || to < from || maxFirings == 0) return;
    // The limit counts this call's firings, not what `out` already holds.
    std::size_t added = 0;
    auto passes = [&](double at) { return (includeStart ? from <= at : from < at) && at <= to; };
    if (!loop || length <= 0.0f) {
        for (std::size_t i = 0; i < events.size() && added < maxFirings; ++i)
            if (passes(events[i].time)) out.push_back(i), ++added;
        return;
    }
    // Loop by loop, so that firings come out in the order they happen. An event at the clip's end
    // of loop j happens at the same moment as one at 0 of loop j + 1; both fire.
    double firstLoop = std::max(0.0, std::floor(from / length) - 1.0);
    // firstLoop lies one loop back because an event at the clip's end belongs to the earlier loop:
    // with length 0.5 and `from` 1.0, loop 1's end event falls exactly on 1.0.
    double lastLoop = std::floor(to / length);
    for (double j = firstLoop; j <= lastLoop && added < maxFirings; j += 1.0) {
        double loopStart = j * length;
        // With length 0.5, an event at 0.2 and a stretch from 0.6 to 1.3, loop 0 gives 0.2 and is
        // rejected, while loops 1 and 2 give 0.7 and 1.2, so the index is added twice.
        for (std::size_t i = 0; i < events.size() && added < maxFirings; ++i)
            if (passes(loopStart + events[i].time)) out.push_back(i), ++added;
    }
}

bool AnimationMath::ExitTimeReached(double fromNormalized, double toNormalized, float exitTime, bool loop) {
    if (!loop) return toNormalized >= exitTime;
    // first and last bound the k with from < exitTime + k <= to. For exit time 0.9, a step from
    // 0.8 to 1.0 gives 0 and 0, so it is met; 1.0 to 1.2 gives 1 and 0, so it is not.
    double first = std::max(0.0, std::floor(fromNormalized - exitTime) + 1.0);
    double last = std::floor(toNormalized - exitTime);
    return last >= first;
}

float AnimationMath::RootDisplacement(const std::vector<FloatKey>& keys, double from, double to, float length,
                                      bool loop) {
    if (keys.empty() || length <= 0.0f) return 0.0f;
    // Subtracting two unwrapped positions keeps a step across the wrap continuous: at 0.3 per 0.5
    // s loop, evenly spread, 0.4 to 0.6 gives 0.36 - 0.24 = 0.12.
    return static_cast<float>(unwrappedRoot(keys, to, length, loop) - unwrappedRoot(keys, from, length, loop));
}

}  // namespace engine
