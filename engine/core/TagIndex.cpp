/*
 * Keeps one list of plain object pointers per tag, sorted by instance id, so adding and removing
 * find their place by binary search.
 */
#include "engine/core/TagIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Instance ids grow with creation, and the engine keeps its objects in creation order.
bool createdBefore(const GameObject* a, const GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); }
}  // namespace

void TagIndex::Add(GameObject& go) {
    const std::string& tag = go.tag;
    if (!Indexed(tag)) return;
    std::vector<GameObject*>& list = byTag_[tag];
    // An object tagged late still lands by age: with ids 3 and 9 listed, adding 5 gives 3, 5, 9.
    list.insert(std::upper_bound(list.begin(), list.end(), &go, createdBefore), &go);
}

void TagIndex::Remove(const std::string& tag, GameObject& go) {
    if (!Indexed(tag)) return;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return;
    std::vector<GameObject*>& list = it->second;
    auto at = std::lower_bound(list.begin(), list.end(), &go, createdBefore);
    // The search may stop at a younger object when this one is not listed, so identity decides.
    if (at != list.end() && *at == &go) list.erase(at);
    // Dropping the empty list makes Find return null.
    if (list.empty()) byTag_.erase(it);
}

const std::vector<GameObject*>* TagIndex::Find(const std::string& tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? nullptr : &it->second;
}

}  // namespace engine
