// The arithmetic of clip playback as small pure functions: where a clip time falls in a looping or
// clamped clip, key sampling (spherical between rotation keys, linear between float keys), how
// many times an event time is passed over a stretch of play, and exit-time crossings.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Quaternion.h"

namespace engine {

struct AnimationMath {
    // Clip time within [0, length] for an unwrapped play time: wrapped for looping clips (a whole
    // number of loops lands on 0), clamped otherwise.
    static float ClipTime(double playTime, float length, bool loop);

    // Rotation at `time`: the first key before it, the last after it, spherical interpolation between.
    static Quaternion SampleRotation(const std::vector<RotationKey>& keys, float time);
    // Value at `time`, linear between keys, held before the first and after the last; 0 without keys.
    static float SampleFloat(const std::vector<FloatKey>& keys, float time);

    // The events passed over a stretch of play from `from` to `to` (unwrapped seconds): those in
    // (from, to], or [from, to] when `includeStart` (a state just entered fires its events at its
    // start). Looping clips pass each event once per loop, clamped clips at most once. Appends the
    // indices into `events` in the order they happen (loop after loop), at most `maxFirings`.
    // Consecutive stretches that share their end points never fire one pass twice.
    static void CollectEventFirings(const std::vector<AnimationEvent>& events, double from, double to, float length,
                                    bool loop, bool includeStart, std::size_t maxFirings,
                                    std::vector<std::size_t>& out);

    // Whether a transition's exit time is met after play moved from normalized time `fromNormalized`
    // to `toNormalized`: clamped states once the time reaches it; looping states when a crossing of
    // exitTime + k (k = 0, 1, ...) happens within the step.
    static bool ExitTimeReached(double fromNormalized, double toNormalized, float exitTime, bool loop);

    // Forward displacement of the root between two unwrapped play times; a looping clip carries its
    // whole-loop displacement over each wrap.
    static float RootDisplacement(const std::vector<FloatKey>& keys, double from, double to, float length, bool loop);
};

}  // namespace engine
