// Key poses to joint tracks: one track per joint any pose names, one key per pose.
#include "content/detail/PoseClip.h"

#include <algorithm>
#include <set>

#include "engine/math/Quaternion.h"

namespace content::detail {

// `base` is a copy, so the caller's pose stays as it was. Joints found only in `changes` are
// added.
Pose With(Pose base, const Pose& changes) {
    for (const auto& [joint, euler] : changes) base[joint] = euler;
    return base;
}

PoseClip::PoseClip(std::string name, float length, Pose neutral)
    : name_(std::move(name)), length_(length), neutral_(std::move(neutral)) {}

// Calls may come in any order, since Build() sorts. In a clip of length 0.5 a key at 0.7 lands on
// 0.5.
PoseClip& PoseClip::At(float time, const Pose& pose, float rootHeight) {
    keys_.push_back({std::clamp(time, 0.0f, length_), pose, rootHeight});
    return *this;
}

PoseClip& PoseClip::Event(float time, std::string function, engine::AnimationEventArgument argument) {
    engine::AnimationEvent e;
    e.time = std::clamp(time, 0.0f, length_);
    e.functionName = std::move(function);
    e.argument = std::move(argument);
    events_.push_back(std::move(e));
    return *this;
}

engine::AnimationClip PoseClip::Build() const {
    std::vector<Key> keys = keys_;
    // A stable sort keeps keys of equal time in the order of the At() calls.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    // Collects each joint once over all poses, which also puts the tracks in name order. A joint
    // named only in neutral_ gets no track.
    std::set<std::string> joints;
    for (const Key& k : keys)
        for (const auto& entry : k.pose) joints.insert(entry.first);

    engine::AnimationClip clip;
    clip.name = name_;
    clip.length = length_;
    for (const std::string& jointName : joints) {
        engine::JointTrack track;
        track.joint = jointName;
        // Each track gets a key for every pose. With poses at 0, 0.2 and 0.5 and an arm named only
        // at 0.2, the arm goes from neutral to its pose and back to neutral.
        for (const Key& k : keys) {
            engine::Vector3 euler;
            if (auto it = k.pose.find(jointName); it != k.pose.end()) {
                euler = it->second;
            } else if (auto n = neutral_.find(jointName); n != neutral_.end()) {
                euler = n->second;
            }
            track.keys.push_back({k.time, engine::Quaternion::Euler(euler)});
        }
        clip.tracks.push_back(std::move(track));
    }
    for (const Key& k : keys) clip.rootHeight.push_back({k.time, k.rootHeight});
    // Sorting the clip's copy leaves events_ unchanged, so Build() can be called again. Events at
    // the same time keep the order in which they were added.
    clip.events = events_;
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const engine::AnimationEvent& a, const engine::AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace content::detail
