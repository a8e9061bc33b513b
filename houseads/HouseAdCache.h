// The house-ad cache in the persistent folder, and its one writer. Every cached file is named
// after a product name that is a package name (nothing else reaches the file system). A download
// is kept only when it is whole and a picture: its header's size within the pixel budget (read
// before any decoding), its end marker there, and its bytes decoding, off the main thread. Every
// write goes through the engine's atomic file write, so a crash never leaves half a file and a
// link planted at the name is replaced, not followed. The mini icons, the full-screen pictures
// and the start-up's icon pre-download all store and read through here; the GIF loader checks
// its downloads here before they are decoded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace houseads {

class HouseAdCache {
public:
    // Most pixels a house-ad picture or GIF may have (width x height from its header); larger ones
    // are refused before they are decoded. Settable (tests, a deployment).
    static inline std::int64_t pixelBudget = 4096LL * 4096LL;

    // What a file must be: a picture (PNG or JPEG: the icons, the full-screen pictures and the
    // stored GIF frames) or a GIF (a download for the GIF decoder).
    enum class Kind { Picture, Gif };

    // Why `bytes` may not be kept as `kind`, or empty text when they may: a picture of that kind
    // by its first bytes, within the pixel budget, ending with its format's end marker. Nothing
    // is decoded.
    static std::string CheckPicture(std::span<const std::uint8_t> bytes, Kind kind);

    // Persistent folder + "/" + productName + suffix; nothing when the product name is no package
    // name (letters, digits and "_" in non-empty segments joined by "."). The first call for a
    // persistent folder checks the pictures a player's cache already holds, once for that folder:
    // a file that is no whole picture within the budget (a cut download of an older version) is
    // removed, so it is fetched again.
    static std::optional<std::filesystem::path> FilePath(const std::string& productName, std::string_view suffix);

    // A regular file is stored at `file` (a link or a folder of that name does not count).
    static bool Holds(const std::filesystem::path& file);

    // Reads, checks and decodes (off the main thread) the picture stored at `file` into `out`;
    // null when there is none or it fails the check. The caller awaits it.
    static engine::Routine LoadStoredPicture(std::filesystem::path file, std::shared_ptr<engine::Texture2D>& out);

    // What one fetch ended with.
    struct Fetched {
        // The downloaded picture; null when the download failed or was refused.
        std::shared_ptr<engine::Texture2D> picture;
        // The bytes are now stored (a picture whose write failed is still shown by those who show it).
        bool stored = false;
        // Why there is no picture, or why it was not stored; empty when both went well.
        std::string failure;
    };

    // Downloads `address` (a warning and nothing more when the address rule refuses it), checks
    // it (CheckPicture), decodes it off the main thread, and stores the bytes at `file`. `out`
    // holds the outcome when the routine ends; the caller awaits it
    // (`co_await HouseAdCache::FetchPicture(...)`).
    static engine::Routine FetchPicture(std::string address, std::filesystem::path file, Fetched& out);

private:
    static void recheckStoredOnce();
};

}  // namespace houseads
