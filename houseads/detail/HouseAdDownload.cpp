/*
 * Builds the limits and address rule of house-ad downloads by copying the shared ones and changing
 * one field in each, so changes to the other fields carry over here.
 */
#include "houseads/detail/HouseAdDownload.h"

#include "adsdk/NetworkHandler.h"
#include "engine/core/platform/Application.h"
#include "houseads/detail/HouseAdFiles.h"

namespace houseads::detail {

engine::WebRequest::Limits HouseAdLimits() {
    engine::WebRequest::Limits limits = engine::WebRequest::defaultLimits;
    limits.maxBytes = kMaxHouseAdBytes;
    return limits;
}

engine::WebRequest::AddressRule GifAddressRule() {
    engine::WebRequest::AddressRule rule = ZelAdSdk::NetworkHandler::AddressRule();
    rule.relativeFolder = engine::Application::streamingAssetsPath;
    return rule;
}

}  // namespace houseads::detail
