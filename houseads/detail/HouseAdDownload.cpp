#include "houseads/detail/HouseAdDownload.h"

#include <filesystem>

#include "adsdk/NetworkHandler.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/detail/UrlScheme.h"
#include "houseads/detail/HouseAdFiles.h"

namespace houseads::detail {

engine::WebRequest::Limits HouseAdLimits() {
    engine::WebRequest::Limits limits = engine::WebRequest::defaultLimits;
    limits.maxBytes = kMaxHouseAdBytes;
    return limits;
}

std::optional<std::string> GifRequestAddress(const std::string& address, std::string& why) {
    if (!engine::detail::UrlScheme(address).empty()) {
        why = ZelAdSdk::NetworkHandler::RefusedAddress(address);
        if (!why.empty()) return std::nullopt;
        return address;
    }
    const std::filesystem::path relative(address);
    bool climbs = relative.is_absolute();
    for (const auto& part : relative) climbs = climbs || part == "..";
    if (climbs) {
        why = "address outside the app's data";
        return std::nullopt;
    }
    return "file://" + (std::filesystem::path(engine::Application::streamingAssetsPath) / relative).string();
}

}  // namespace houseads::detail
