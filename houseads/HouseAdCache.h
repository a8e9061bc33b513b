// The house-ad cache in the persistent folder, and its one writer. Every cached file is named
// after a product name that is a package name (nothing else reaches the file system), a download
// is kept only when its bytes are a picture, and every write goes through the engine's atomic file
// write, so a crash never leaves half a file and a link planted at the name is replaced, not
// followed. The mini icons, the full-screen pictures and the start-up's icon pre-download all
// store through here.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace houseads {

class HouseAdCache {
public:
    // Persistent folder + "/" + productName + suffix; nothing when the product name is no package
    // name (letters, digits and "_" in non-empty segments joined by ".").
    static std::optional<std::filesystem::path> FilePath(const std::string& productName, std::string_view suffix);

    // A regular file is stored at `file` (a link or a folder of that name does not count).
    static bool Holds(const std::filesystem::path& file);

    // The picture stored at `file`, decoded; null when there is none or it is no picture.
    static std::shared_ptr<engine::Texture2D> StoredPicture(const std::filesystem::path& file);

    // What one fetch ended with.
    struct Fetched {
        // The downloaded picture; null when the download failed or was no picture.
        std::shared_ptr<engine::Texture2D> picture;
        // The bytes are now stored (a picture whose write failed is still shown by those who show it).
        bool stored = false;
        // Why there is no picture, or why it was not stored; empty when both went well.
        std::string failure;
    };

    // Downloads `address` (a warning and nothing more when the address rule refuses it), checks
    // that the bytes are a picture, and stores them at `file`. `out` holds the outcome when the
    // routine ends; the caller awaits it (`co_await HouseAdCache::FetchPicture(...)`).
    static engine::Routine FetchPicture(std::string address, std::filesystem::path file, Fetched& out);
};

}  // namespace houseads
