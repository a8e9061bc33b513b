#include "houseads/MyGifManager.h"

#include <utility>

#include "houseads/detail/GifFrameStore.h"
#include "houseads/detail/GifStore.h"

namespace houseads {

MyGifManager::MyGifManager(NoStoring, std::string name, std::int32_t id, std::vector<services::GifFrame> frames,
                           std::int32_t frameCount, std::int32_t width, std::int32_t height) {
    Name = std::move(name);
    ID = id;
    MyGif = std::move(frames);
    // Despite its name, this carries the frame count, and it goes into the description as such.
    LoopCount = frameCount;
    Width = width;
    Height = height;
}

std::shared_ptr<MyGifManager> MyGifManager::FromStorage(std::string name, std::int32_t id,
                                                        std::vector<services::GifFrame> frames, std::int32_t frameCount,
                                                        std::int32_t width, std::int32_t height) {
    return std::shared_ptr<MyGifManager>(
        new MyGifManager(NoStoring{}, std::move(name), id, std::move(frames), frameCount, width, height));
}

MyGifManager::MyGifManager(std::string name, std::int32_t id, std::vector<services::GifFrame> frames,
                           std::int32_t frameCount, std::int32_t width, std::int32_t height)
    : MyGifManager(NoStoring{}, std::move(name), id, std::move(frames), frameCount, width, height) {
    // An earlier animation of this name still being written decides which files are there.
    detail::GifFrameStore::Settle(Name);
    detail::GifStoreJob job;
    job.name = Name;
    job.description = {Name, ID, LoopCount, Width, Height, {}};
    for (std::size_t k = 0; k < MyGif.size(); ++k) {
        auto path = detail::GifFramePath(Name, static_cast<int>(k));
        if (!path) return;  // no package name: nothing of it reaches the file system
        job.framePaths.push_back(std::move(*path));
        job.frames.push_back(MyGif[k].m_texture2d);
        job.description.delays.push_back(MyGif[k].m_delaySec);
    }
    auto descriptionPath = detail::GifDescriptionPath(Name);
    if (!descriptionPath) return;
    job.descriptionPath = std::move(*descriptionPath);
    // Encoding the frames takes tens of milliseconds: the worker does it, not this frame.
    detail::GifFrameStore::Store(std::move(job));
}

}  // namespace houseads
