// Writes animation clips as a few key poses: each pose names joint rotations (Euler degrees) and
// the root's height change, and a joint a pose leaves out takes its neutral rotation there, so
// every pose is complete and clips read like a list of stances.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Vector3.h"

namespace content::detail {

using Pose = std::map<std::string, engine::Vector3>;

// `base` with `changes` written over it.
Pose With(Pose base, const Pose& changes);

class PoseClip {
public:
    // `neutral`: the rotation of joints a pose does not name (identity for joints absent there).
    PoseClip(std::string name, float length, Pose neutral = {});

    PoseClip& At(float time, const Pose& pose, float rootHeight = 0.0f);
    PoseClip& Event(float time, std::string function, engine::AnimationEventArgument argument = {});

    // Times are clamped into 0..length; keys and events come out sorted by time.
    engine::AnimationClip Build() const;

private:
    struct Key {
        float time;
        Pose pose;
        float rootHeight;
    };
    std::string name_;
    float length_;
    Pose neutral_;
    std::vector<Key> keys_;
    std::vector<engine::AnimationEvent> events_;
};

}  // namespace content::detail
