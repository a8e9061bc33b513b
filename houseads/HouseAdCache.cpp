#include "houseads/HouseAdCache.h"

#include "adsdk/NetworkHandler.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/StoredFile.h"
#include "engine/core/platform/WebRequest.h"
#include "houseads/detail/HouseAdDownload.h"
#include "houseads/detail/HouseAdFiles.h"

namespace houseads {

namespace fs = std::filesystem;

namespace {

// A texture of the size a picture is made in before its bytes give it its own.
std::shared_ptr<engine::Texture2D> decoded(const std::vector<std::uint8_t>& bytes) {
    auto texture = std::make_shared<engine::Texture2D>(512, 512);
    return texture->LoadImage(bytes) ? texture : nullptr;
}

}  // namespace

std::optional<fs::path> HouseAdCache::FilePath(const std::string& productName, std::string_view suffix) {
    if (!detail::IsPackageName(productName)) return std::nullopt;
    return fs::path(engine::Application::persistentDataPath()) / (productName + std::string(suffix));
}

bool HouseAdCache::Holds(const fs::path& file) { return detail::IsStoredFile(file); }

std::shared_ptr<engine::Texture2D> HouseAdCache::StoredPicture(const fs::path& file) {
    const auto bytes = detail::ReadStored(file);
    return bytes ? decoded(*bytes) : nullptr;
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
    // A page that is no picture (a server's error page) is neither shown nor kept as the game's
    // picture: a stored file is never fetched again.
    out.picture = decoded(request->data());
    if (!out.picture) {
        out.failure = "not a picture";
        co_return;
    }
    out.stored = engine::WriteFileAtomically(file, request->data());
    if (!out.stored) out.failure = "the picture could not be stored";
}

}  // namespace houseads
