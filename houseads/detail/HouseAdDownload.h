// Downloads of house-ad addresses, which come from the configuration documents: they follow the
// configuration fetch's address rule (ZelAdSdk::NetworkHandler::AddressRule) and are bounded by
// the web request's timeouts and the house-ad size cap.
#pragma once

#include "engine/core/platform/WebRequest.h"

namespace houseads::detail {

// The limits of one house-ad download: the engine's timeouts, the house-ad size cap.
engine::WebRequest::Limits HouseAdLimits();

// The address rule of house GIFs: the configuration fetch's rule, and an address without a
// scheme names a file of the app's own read-only data (the streaming-assets folder).
engine::WebRequest::AddressRule GifAddressRule();

}  // namespace houseads::detail
