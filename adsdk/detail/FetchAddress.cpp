/*
 * Builds an address rule from the server base and the run's history, lets it check a URL and puts
 * a refusal into words. Empty text is the sign of an allowed address, so a new refusal must never
 * map to an empty sentence.
 */
#include "adsdk/detail/FetchAddress.h"

#include "engine/core/platform/LogText.h"

#ifndef RINGSIDE_AD_SERVER_BASE
#define RINGSIDE_AD_SERVER_BASE ""
#endif

namespace ZelAdSdk::detail {

std::string_view DocumentServerBase() { return RINGSIDE_AD_SERVER_BASE; }

engine::WebAddressRule FetchAddressRule(bool afterWebDocument, std::string_view serverBase) {
    engine::WebAddressRule rule;
    // Turns false once a web document has arrived, so the fileBase set below no longer admits a
    // file: address.
    rule.files = !afterWebDocument;
    rule.fileBase = std::string(serverBase);
    return rule;
}

std::string RefusalText(const engine::WebAddress& checked) {
    switch (checked.refusal) {
        case engine::WebAddressRefusal::None:
            return "";
        case engine::WebAddressRefusal::LocalFile:
            return "A document from the web may not lead to a local file";
        case engine::WebAddressRefusal::OutsideFileBase:
            return "Local files outside the build's server folder may not be fetched";
        default:
            return engine::WebAddressRule::Explain(checked);
    }
}

std::string RefusedFetchAddress(const std::string& url, bool afterWebDocument, std::string_view serverBase) {
    return RefusalText(FetchAddressRule(afterWebDocument, serverBase).Check(url));
}

}  // namespace ZelAdSdk::detail
