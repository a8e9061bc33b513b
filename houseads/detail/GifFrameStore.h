// Stores a decoded house-ad animation off the main thread: PNG-encoding its frames takes far longer
// than a frame may. One worker thread for the process writes the jobs in turn, each as the files
// of GifStore say (frames first, the description last and only after every frame, a file already
// there kept). A reader of a name's files on the main thread settles that name first, so it sees
// the files whole or not at all; a failure is logged on the main thread. At exit the jobs still
// queued are finished, not dropped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "houseads/detail/GifDescription.h"

namespace houseads::detail {

struct GifStoreJob {
    std::string name;
    // Frame k's file and picture. The pictures are the animation's own: decoded frames are never
    // drawn into, so the worker reads them while the game shows them.
    std::vector<std::filesystem::path> framePaths;
    std::vector<std::shared_ptr<const engine::Texture2D>> frames;
    std::filesystem::path descriptionPath;
    GifDescription description;
};

class GifFrameStore {
public:
    static void Store(GifStoreJob job);
    // Blocks until no job of `name` is queued or being written, then logs any failures.
    static void Settle(const std::string& name);
    // Blocks until every job is written, then logs any failures.
    static void SettleAll();
    // Logs the failures finished since the last call ("Gif could not be stored: <name>").
    static void ReportFailures();
    // Jobs queued or being written.
    static int pendingCount();

    // The worker's step: true when every frame and the description are stored.
    static bool Write(const GifStoreJob& job);
};

}  // namespace houseads::detail
