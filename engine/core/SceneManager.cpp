/*
 * Queues scene loads and unloads on the current engine's state and carries them out together in
 * applyPending. The build list and the listeners are shared by the whole process, while the loaded
 * scenes and pending requests belong to one engine. Each loaded scene gets its own handle, so the
 * same build index can be loaded more than once and still be told apart.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
struct BuildList {
    std::vector<SceneEntry> entries;
    std::vector<std::function<void(const Scene&)>> listeners;
};
BuildList& buildList() {
    static BuildList b;
    return b;
}
}  // namespace

// The starting scene comes from no build entry, hence index -1. It takes handle 1, which is why
// nextHandle begins at 2.
SceneManagerState::SceneManagerState() { loaded.push_back(Scene{"Untitled", -1, 1}); }

// The pointer leads into `loaded`, so it holds only until that vector next changes.
Scene* SceneManagerState::findByHandle(int handle) {
    for (auto& s : loaded)
        if (s.handle == handle) return &s;
    return nullptr;
}

bool SceneManagerState::applyPending() {
    if (pendingLoads.empty() && pendingUnloads.empty()) return false;
    Engine& engine = Engine::current();
    std::vector<int> unloads;
    // Swapped out first, so that an unload requested while objects are being destroyed goes to the
    // next call and does not disturb this loop.
    unloads.swap(pendingUnloads);
    for (int index : unloads) {
        for (auto it = loaded.begin(); it != loaded.end(); ++it) {
            if (it->buildIndex != index) continue;
            // Copied because the erase below invalidates the iterator.
            int handle = it->handle;
            loaded.erase(it);
            engine.DestroySceneObjects(handle);
            // If the active scene went away, the most recently loaded of the remaining ones takes
            // over.
            if (engine.activeSceneHandle() == handle && !loaded.empty())
                engine.SetActiveSceneHandle(loaded.back().handle);
            // One request removes one scene: an index loaded twice needs two requests.
            break;
        }
    }
    std::vector<Request> loads;
    // Taken after the unloads, so a load requested during them still runs in this pass; one
    // requested by a builder or listener waits for the next call.
    loads.swap(pendingLoads);
    for (const Request& r : loads) {
        const SceneEntry& entry = buildList().entries[static_cast<size_t>(r.buildIndex)];
        if (r.mode == LoadSceneMode::Single) {
            std::vector<Scene> old;
            old.swap(loaded);
            for (const Scene& s : old) engine.DestroySceneObjects(s.handle);
            Time::timeSinceLevelLoad = 0.0f;
        }
        Scene scene{entry.name, r.buildIndex, nextHandle++};
        loaded.push_back(scene);
        int previousActive = engine.activeSceneHandle();
        // Objects a builder makes belong to the scene being built.
        engine.SetActiveSceneHandle(scene.handle);
        {
            ConstructionScope scope;
            if (entry.build) entry.build();
        }
        // An additive load hands the active role back if the earlier scene is still loaded: with
        // scene 1 active, scene 2 is built as active, then 1 is active again. After a single load
        // the new scene stays active.
        if (r.mode == LoadSceneMode::Additive && findByHandle(previousActive))
            engine.SetActiveSceneHandle(previousActive);
        for (auto& l : buildList().listeners) l(scene);
    }
    return true;
}

void SceneManager::SetBuildList(std::vector<SceneEntry> entries) { buildList().entries = std::move(entries); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(buildList().entries.size()); }

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& e = buildList().entries;
    // With duplicate names the lowest index wins.
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) {
    auto& e = buildList().entries;
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= e.size()) return "";
    return e[static_cast<size_t>(buildIndex)].name;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    LoadScene(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings");
        return;
    }
    Engine::current().scenes().pendingLoads.push_back({buildIndex, mode});
}

// The index is not checked here; one that matches no loaded scene is passed over in applyPending.
void SceneManager::UnloadScene(int buildIndex) { Engine::current().scenes().pendingUnloads.push_back(buildIndex); }

Scene SceneManager::GetActiveScene() {
    Engine& e = Engine::current();
    Scene* s = e.scenes().findByHandle(e.activeSceneHandle());
    // When the active handle matches no loaded scene the result has handle 0, so IsValid() is
    // false.
    return s ? *s : Scene{};
}

std::vector<Scene> SceneManager::loadedScenes() { return Engine::current().scenes().loaded; }

void SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    buildList().listeners.push_back(std::move(listener));
}

}  // namespace engine
