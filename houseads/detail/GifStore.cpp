/*
 * Builds the paths of a stored GIF's files from its name, and reads, judges and deletes what is
 * there. HouseAdCache::FilePath may give no path for a name, which is handled as nothing stored.
 * Settling a name blocks the calling thread until its queued writes end.
 */
#include "houseads/detail/GifStore.h"

#include <string_view>

#include "houseads/HouseAdCache.h"
#include "houseads/MyGifManager.h"
#include "houseads/detail/GifFrameStore.h"
#include "houseads/detail/HouseAdFiles.h"
#include "services/GifDecoder.h"

namespace houseads::detail {

namespace {
// A larger description file is not read, so its GIF counts as Broken.
constexpr std::size_t kMaxDescriptionBytes = 64 * 1024;
}

std::optional<std::filesystem::path> GifFramePath(const std::string& name, int k) {
    return HouseAdCache::FilePath(name, MyGifManager::Key + std::to_string(k) + MyGifManager::TextureExtention);
}

std::optional<std::filesystem::path> GifDescriptionPath(const std::string& name) {
    return HouseAdCache::FilePath(name, MyGifManager::Key + ".txt");
}

std::optional<GifDescription> ReadGifDescription(const std::string& name) {
    GifFrameStore::Settle(name);
    const auto path = GifDescriptionPath(name);
    if (!path) return std::nullopt;
    const auto bytes = ReadStored(*path, kMaxDescriptionBytes);
    if (!bytes) return std::nullopt;
    return ParseGifDescription(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

StoredGif StoredGifState(const std::string& name) {
    GifFrameStore::Settle(name);
    const auto frame0 = GifFramePath(name, 0);
    if (!frame0 || !IsStoredFile(*frame0)) return StoredGif::Absent;
    return ReadGifDescription(name) ? StoredGif::Whole : StoredGif::Broken;
}

void RemoveStoredGif(const std::string& name) {
    GifFrameStore::Settle(name);
    std::error_code ec;
    // The description goes first: if removal stops midway, the frames left behind cannot pass as
    // Whole.
    if (const auto d = GifDescriptionPath(name)) std::filesystem::remove(*d, ec);
    for (int k = 0; k < services::GifDecoder::kMaxFrames; ++k) {
        const auto p = GifFramePath(name, k);
        // remove returns false when there is no such file, so with frames 0 to 11 stored the loop
        // ends at k = 12.
        if (!p || !std::filesystem::remove(*p, ec)) break;
    }
}

}  // namespace houseads::detail
