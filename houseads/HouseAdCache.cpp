#include "houseads/HouseAdCache.h"

#include <string>

#include "adsdk/NetworkHandler.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/core/platform/StoredFile.h"
#include "engine/core/platform/WebRequest.h"
#include "houseads/detail/HouseAdDownload.h"
#include "houseads/detail/HouseAdFiles.h"
#include "houseads/detail/PictureDecode.h"
#include "houseads/detail/PictureHeader.h"

namespace houseads {

namespace fs = std::filesystem;

namespace {

// Set once a persistent folder's pictures have been checked; files stored since were checked
// before they were written.
constexpr const char* kCheckedKey = "HouseAdCacheChecked";
// The full-screen pictures' file-name suffix before ".png".
constexpr std::string_view kFullScreenSuffix = "%fullinster";

// Waits, a frame at a time, for a decode on the worker thread. On a virtual clock (tests, headless
// runs) the picture is taken exactly one frame later, waiting for the worker if need be, so a run
// repeats frame for frame whatever the machine's speed.
engine::Routine decodeOffMainThread(std::vector<std::uint8_t> bytes, std::shared_ptr<engine::Texture2D>& out) {
    auto job = detail::PictureDecode::Start(std::move(bytes));
    co_await engine::NextFrame{};
    while (!job->done()) {
        if (!engine::Time::wallClockFrames) {
            job->wait();
            break;
        }
        co_await engine::NextFrame{};
    }
    out = job->picture();
}

}  // namespace

std::string HouseAdCache::CheckPicture(std::span<const std::uint8_t> bytes, Kind kind) {
    const auto header = detail::ReadPictureHeader(bytes);
    // Pictures are PNG or JPEG only: a GIF goes through the GIF decoder, never the picture one.
    const bool gif = header && header->format == detail::PictureFormat::Gif;
    if (!header || gif != (kind == Kind::Gif)) return kind == Kind::Gif ? "not a GIF" : "not a PNG or JPEG picture";
    if (header->width <= 0 || header->height <= 0) return "a picture without a size";
    if (header->width > pixelBudget / header->height)
        return std::to_string(header->width) + "x" + std::to_string(header->height) + " is over the pixel budget of " +
               std::to_string(pixelBudget);
    if (!detail::EndsWhole(bytes, header->format)) return "cut short: no end marker";
    return "";
}

std::optional<fs::path> HouseAdCache::FilePath(const std::string& productName, std::string_view suffix) {
    if (!detail::IsPackageName(productName)) return std::nullopt;
    recheckStoredOnce();
    return fs::path(engine::Application::persistentDataPath()) / (productName + std::string(suffix));
}

void HouseAdCache::recheckStoredOnce() {
    static std::string checkedFolder;
    const std::string folder = engine::Application::persistentDataPath();
    if (folder == checkedFolder) return;
    checkedFolder = folder;
    if (engine::PlayerPrefs::GetInt(kCheckedKey) == 1) return;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::path& path = entry.path();
        // Icons, full-screen pictures and GIF frames are all ".png" files named after a package.
        std::string stem = path.stem().string();
        if (stem.ends_with(kFullScreenSuffix)) stem.resize(stem.size() - kFullScreenSuffix.size());
        if (path.extension() != ".png" || !detail::IsPackageName(stem) || !detail::IsStoredFile(path)) continue;
        const auto bytes = detail::ReadStored(path);
        const std::string why = bytes ? CheckPicture(*bytes, Kind::Picture) : "too large to read";
        if (why.empty()) continue;
        engine::Debug::LogWarning("House-ad cache: " + detail::ForLog(path.filename().string()) + " removed, " + why);
        fs::remove(path, ec);
    }
    engine::PlayerPrefs::SetInt(kCheckedKey, 1);
    engine::PlayerPrefs::Save();
}

bool HouseAdCache::Holds(const fs::path& file) { return detail::IsStoredFile(file); }

engine::Routine HouseAdCache::LoadStoredPicture(fs::path file, std::shared_ptr<engine::Texture2D>& out) {
    out = nullptr;
    auto bytes = detail::ReadStored(file);
    if (!bytes || !CheckPicture(*bytes, Kind::Picture).empty()) co_return;
    co_await decodeOffMainThread(std::move(*bytes), out);
}

engine::Routine HouseAdCache::FetchPicture(std::string address, fs::path file, Fetched& out) {
    out = Fetched{};
    // The address comes from a document: the configuration fetch's address rule holds for it too.
    const std::string refusal = ZelAdSdk::NetworkHandler::RefusedAddress(address);
    if (!refusal.empty()) {
        engine::Debug::LogWarning("House-ad download refused: " + refusal + ": " + detail::ForLog(address));
        out.failure = refusal;
        co_return;
    }
    auto request = engine::WebRequest::Get(address, detail::HouseAdLimits(), ZelAdSdk::NetworkHandler::AddressRule());
    co_await *request;
    if (!request->error().empty()) {
        out.failure = request->error();
        co_return;
    }
    // A page that is no picture (a server's error page), a cut download or a picture too large to
    // hold is neither decoded nor kept: a stored file is never fetched again.
    out.failure = CheckPicture(request->data(), Kind::Picture);
    if (!out.failure.empty()) {
        engine::Debug::LogWarning("House-ad picture refused: " + out.failure + ": " + detail::ForLog(address));
        co_return;
    }
    co_await decodeOffMainThread(request->data(), out.picture);
    if (!out.picture) {
        out.failure = "the picture does not decode";
        co_return;
    }
    out.stored = engine::WriteFileAtomically(file, request->data());
    if (!out.stored) out.failure = "the picture could not be stored";
}

}  // namespace houseads
