// The objects of each tag, in creation order (the order a walk over every object meets them), so
// that finding by tag reads one short list instead of comparing every object's tag. Objects
// without a tag ("Untagged") are not listed: there are many and nobody looks for them by tag.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class TagIndex {
public:
    static constexpr const char* kUntagged = "Untagged";

    // Lists `go` under its current tag.
    void Add(GameObject& go);
    // Takes `go` off the list of `tag` (the tag it was listed under).
    void Remove(const std::string& tag, GameObject& go);
    // Every listed object of `tag`, active or not, in creation order; null for a tag nobody has.
    const std::vector<GameObject*>* Find(const std::string& tag) const;
    static bool Indexed(const std::string& tag) { return tag != kUntagged; }

private:
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
};

}  // namespace engine
