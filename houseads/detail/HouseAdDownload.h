// Downloads of house-ad addresses, which come from the configuration documents: they follow the
// configuration fetch's address rule (ZelAdSdk::NetworkHandler::RefusedAddress) and are bounded by
// the web request's timeouts and the house-ad size cap.
#pragma once

#include <optional>
#include <string>

#include "engine/core/platform/WebRequest.h"

namespace houseads::detail {

// The limits of one house-ad download: the engine's timeouts, the house-ad size cap.
engine::WebRequest::Limits HouseAdLimits();

// Where a house GIF address is requested: an address with a scheme as it is, when the address rule
// lets it be fetched; one without relative to the app's streaming-assets folder (as a file
// address), unless it is absolute or climbs out of that folder (".."). Nothing, with `why` set,
// otherwise.
std::optional<std::string> GifRequestAddress(const std::string& address, std::string& why);

}  // namespace houseads::detail
