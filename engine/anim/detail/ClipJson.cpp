/*
 * Builds an AnimationClip from joint tracks, root curves and events in a JSON document. ParseClip
 * settles the name and hands the clip to parseClipBody, which fills each list through a parser and
 * then fixes the length. Keys and events may stand in any order in the document; the lists are
 * sorted by time, which lets lastTime read the end from the last element. Errors from the body
 * gain the clip's name on the way out.
 */
#include "engine/anim/detail/ClipJson.h"

#include <algorithm>

namespace engine::detail {

namespace {

// The sort is stable, so keys that share a time keep their document order.
template <class Key>
void sortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float readTime(const Json& key, const std::string& where) {
    float t = ReadFloat(key, "time", where);
    if (t < 0.0f) FailAsset(where + ".time", "times start at 0");
    return t;
}

std::vector<FloatKey> parseCurve(const Json& doc, const char* name) {
    std::vector<FloatKey> keys;
    const Json* curve = FindMember(doc, name);
    // An absent curve is valid and gives no keys, and so does an empty array.
    if (!curve) return keys;
    std::string path = name;
    RequireArray(*curve, path);
    for (std::size_t i = 0; i < curve->size(); ++i) {
        std::string at = path + "[" + std::to_string(i) + "]";
        const Json& key = RequireObject((*curve)[i], at);
        keys.push_back({readTime(key, at), ReadFloat(key, "value", at)});
    }
    sortByTime(keys);
    return keys;
}

std::vector<JointTrack> parseTracks(const Json& doc) {
    std::vector<JointTrack> tracks;
    const Json* all = FindMember(doc, "tracks");
    if (!all) return tracks;
    RequireObject(*all, "tracks");
    for (auto it = all->begin(); it != all->end(); ++it) {
        std::string path = "tracks." + it.key();
        if (it.key().empty()) FailAsset(path, "a track needs a joint name");
        RequireArray(it.value(), path);
        // Unlike a curve, a track that is present must hold a key; a joint the clip does not move
        // is left out.
        if (it.value().empty()) FailAsset(path, "a track needs at least one key");
        JointTrack track{it.key(), {}};
        for (std::size_t i = 0; i < it.value().size(); ++i) {
            std::string at = path + "[" + std::to_string(i) + "]";
            const Json& key = RequireObject(it.value()[i], at);
            // Euler angles are converted once here, so the track stores quaternions.
            track.keys.push_back({readTime(key, at), Quaternion::Euler(ReadVector3(key, "euler", at))});
        }
        sortByTime(track.keys);
        tracks.push_back(std::move(track));
    }
    return tracks;
}

std::vector<AnimationEvent> parseEvents(const Json& doc) {
    std::vector<AnimationEvent> events;
    const Json* all = FindMember(doc, "events");
    if (!all) return events;
    RequireArray(*all, "events");
    for (std::size_t i = 0; i < all->size(); ++i) {
        std::string at = "events[" + std::to_string(i) + "]";
        const Json& e = RequireObject((*all)[i], at);
        AnimationEvent event;
        event.time = readTime(e, at);
        event.functionName = ReadString(e, "function", at);
        if (event.functionName.empty()) FailAsset(at + ".function", "names the method to call; it is empty");
        // An event without "arg" keeps the argument's default. A number goes through ReadFloat for
        // its range check, so 1e39 is refused.
        if (const Json* arg = FindMember(e, "arg")) {
            if (arg->is_string()) {
                event.argument = arg->get<std::string>();
            } else if (arg->is_number()) {
                event.argument = ReadFloat(e, "arg", at);
            } else {
                FailAsset(at + ".arg", "expected a string or a number");
            }
        }
        events.push_back(std::move(event));
    }
    // Events at the same time stay in document order.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return events;
}

// Needs keys already sorted by time. An empty list counts as 0 and so does not extend the clip.
template <class Key>
float lastTime(const std::vector<Key>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

AnimationClip parseClipBody(const Json& doc, AnimationClip clip) {
    clip.tracks = parseTracks(doc);
    clip.rootHeight = parseCurve(doc, "rootHeight");
    clip.rootForward = parseCurve(doc, "rootForward");
    clip.events = parseEvents(doc);

    // Without a length the clip lasts until its last key or event.
    float latest = std::max({lastTime(clip.rootHeight), lastTime(clip.rootForward), lastTime(clip.events)});
    for (const JointTrack& t : clip.tracks) latest = std::max(latest, lastTime(t.keys));
    // With a last key at 0.8 s and no "length", the clip lasts 0.8 s. A "length" of 1.0 extends it
    // to 1 s, and 0.5 is refused below.
    clip.length = FindMember(doc, "length") ? ReadFloat(doc, "length", "") : latest;
    // This also refuses a clip without "length" that has no keys or events, or has them only at
    // time 0.
    if (clip.length <= 0.0f) FailAsset("length", "a clip must last longer than 0 seconds");
    if (latest > clip.length)
        FailAsset("length", "a key or event at " + std::to_string(latest) + " s lies past the clip's end at " +
                                std::to_string(clip.length) + " s");
    return clip;
}

}  // namespace

// A "name" in the document wins over fallbackName, which is used only when the key is absent. An
// empty "name" fails even when a fallback is given.
AnimationClip ParseClip(const Json& doc, const std::string& fallbackName) {
    std::string label = fallbackName.empty() ? "clip" : "clip '" + fallbackName + "'";
    if (!doc.is_object()) FailAsset(label, "expected an object");
    std::string name = ReadString(doc, "name", label, fallbackName);
    if (name.empty()) FailAsset(label, "needs a name");
    AnimationClip clip;
    clip.name = name;
    try {
        return parseClipBody(doc, std::move(clip));
    } catch (const AssetError& e) {
        // Uses name and not clip.name, because clip has been moved from by now.
        throw AssetError("clip '" + name + "': " + e.what());
    }
}

}  // namespace engine::detail
