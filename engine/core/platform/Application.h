// The application's environment: data folders, platform branch, reachability, URL opening,
// frame-rate target and quitting.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, LinuxPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct Application {
    // Read-only data that ships with the app (the build's StreamingAssets copy).
    static inline std::string streamingAssetsPath;
    // The build's asset folder (controllers, clips, audio, fonts, textures).
    static inline std::string dataPath;
    static std::string persistentDataPath();  // created on demand
    static void SetPersistentDataPath(const std::string& path);

    static inline RuntimePlatform platform = RuntimePlatform::Android;
    static inline NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // A host without a network: http and https requests fail as they would with no route.
    static inline bool offline = false;
    static inline int targetFrameRate = -1;
    static inline bool isPlaying = true;
    static inline std::string identifier = "com.ringside.fight";
    static inline std::string productName = "Ringside";
    static inline std::string version = "1.0";
    // True when a display is attached (a window runs); OpenURL hands addresses to the desktop then.
    static inline bool hasDisplay = false;

    // Records the address, logs it and, with a display, opens http, https and market addresses
    // with xdg-open (no shell involved), found in urlOpenerFolders only, never through PATH.
    // Other schemes are only recorded.
    static void OpenURL(const std::string& url);
    static inline std::vector<std::string> urlOpenerFolders = {"/usr/bin", "/bin"};
    static const std::vector<std::string>& openedURLs();
    static void Quit();
    static bool quitRequested();
    static void ResetForTests();
};

}  // namespace engine
