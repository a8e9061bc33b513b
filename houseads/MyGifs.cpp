/*
 * Holds the animations that views draw from and falls back on stored files when a name is not in
 * the list. Adding one also hands its frames over for storing, while Get reads stored frames and
 * appends the result, so the next request for that name is answered from memory.
 */
#include "houseads/MyGifs.h"

#include "engine/core/Debug.h"
#include "houseads/HouseAdCache.h"
#include "houseads/detail/GifStore.h"
#include "houseads/detail/HouseAdFiles.h"

namespace houseads {

std::shared_ptr<MyGifManager> MyGifs::AddGif(const std::string& name, std::int32_t id,
                                             std::vector<services::GifFrame> frames, std::int32_t frameCount,
                                             std::int32_t width, std::int32_t height) {
    // Names are not compared here, so a caller that wants no duplicates must check first, as the
    // download callback does.
    auto gif = std::make_shared<MyGifManager>(name, id, std::move(frames), frameCount, width, height);
    allGifs.push_back(gif);
    return gif;
}

bool MyGifs::Exists(const std::string& name) const {
    for (const auto& g : allGifs)
        if (g->Name == name) return true;
    return detail::StoredGifState(name) == detail::StoredGif::Whole;
}

std::shared_ptr<MyGifManager> MyGifs::Get(const std::string& name) {
    for (const auto& g : allGifs)
        if (g->Name == name) {
            engine::Debug::Log("called");
            return g;
        }
    const auto description = detail::ReadGifDescription(name);
    if (!description) return nullptr;
    std::vector<services::GifFrame> frames;
    // All frames are decoded within this call, so a long animation holds up the caller, unlike the
    // handler's loader, which spreads them over display frames.
    for (std::int32_t k = 0; k < description->frameCount; ++k) {
        const auto path = detail::GifFramePath(name, k);
        const auto bytes = path ? detail::ReadStored(*path) : std::nullopt;
        auto texture = std::make_shared<engine::Texture2D>(description->width, description->height);
        if (!bytes || !HouseAdCache::CheckPicture(*bytes, HouseAdCache::Kind::Picture).empty() ||
            !texture->LoadImage(*bytes))
            continue;
        // The delay is picked by file number k, not by position in frames, so a skipped frame does
        // not shift later delays.
        frames.push_back({std::move(texture), description->delays[static_cast<std::size_t>(k)]});
    }
    if (frames.empty()) return nullptr;
    auto gif = MyGifManager::FromStorage(description->name, description->id, std::move(frames), description->frameCount,
                                         description->width, description->height);
    allGifs.push_back(gif);
    return gif;
}

}  // namespace houseads
