// The build list (index, name, builder) and scene loading. Loads happen at the end of the frame:
// a single load replaces every loaded scene except objects kept with DontDestroyOnLoad.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool IsValid() const { return handle != 0; }
};

struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

struct SceneManager {
    // Index i of the list is build index i.
    static void SetBuildList(std::vector<SceneEntry> entries);
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(const std::string& name);
    static std::string NameOf(int buildIndex);

    // Unknown names and indices are logged as errors and ignored.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(int buildIndex);
    static void UnloadSceneAsync(int buildIndex) { UnloadScene(buildIndex); }
    static Scene GetActiveScene();
    static std::vector<Scene> loadedScenes();
    // Called after each scene has been built and its objects have awoken.
    static void AddSceneLoadedListener(std::function<void(const Scene&)> listener);
};

// Engine-side state behind SceneManager (one per engine).
class SceneManagerState {
public:
    SceneManagerState();
    struct Request {
        int buildIndex;
        LoadSceneMode mode;
    };
    std::vector<Request> pendingLoads;
    std::vector<int> pendingUnloads;
    std::vector<Scene> loaded;
    int nextHandle = 2;
    Scene* findByHandle(int handle);
    // Runs pending unloads and loads; returns true when anything was done.
    bool applyPending();
};

}  // namespace engine
