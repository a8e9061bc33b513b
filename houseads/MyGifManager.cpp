/*
 * Holds the frames of one animation with its name and size, and stores new ones as PNG files plus
 * a description. Both ways of making one pass through the tagged constructor, which just fills the
 * fields; the public constructor then adds the writing, while FromStorage leaves it out.
 */
#include "houseads/MyGifManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/platform/StoredFile.h"
#include "houseads/detail/GifStore.h"
#include "houseads/detail/HouseAdFiles.h"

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
    // Write-once: existing files are kept, so an animation read from storage writes nothing.
    detail::GifDescription description{Name, ID, LoopCount, Width, Height, {}};
    bool framesStored = true;
    for (std::size_t k = 0; k < MyGif.size(); ++k) {
        const auto path = detail::GifFramePath(Name, static_cast<int>(k));
        if (!path) return;  // no package name: nothing of it reaches the file system
        if (!detail::IsStoredFile(*path)) {
            const auto png = MyGif[k].m_texture2d ? MyGif[k].m_texture2d->EncodeToPNG() : std::vector<std::uint8_t>{};
            // One failed frame keeps the result false to the end, but the write is tried before
            // the old result is looked at, so later frames are still stored.
            framesStored = !png.empty() && engine::WriteFileAtomically(*path, png) && framesStored;
        }
        // Added for frames already on disk too, so that delay k belongs to frame k.
        description.delays.push_back(MyGif[k].m_delaySec);
    }
    const auto descriptionPath = detail::GifDescriptionPath(Name);
    // An existing description is left as it is, even if frames were added above.
    if (!descriptionPath || detail::IsStoredFile(*descriptionPath)) return;
    // Written last and only after every frame: a description on disk vouches for its frames.
    if (!framesStored || !detail::WriteAtomically(*descriptionPath, detail::FormatGifDescription(description)))
        engine::Debug::LogError("Gif could not be stored: " + detail::ForLog(Name));
}

}  // namespace houseads
