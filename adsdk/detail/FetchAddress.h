// Which addresses a configuration fetch may follow. The next document's address comes from the
// document before it, so a document that came over the web may only lead on to the web; file:
// addresses serve development builds, whose document server is the build's own "server" folder,
// and only inside that folder.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/platform/WebAddressRule.h"

namespace ZelAdSdk::detail {

// The document server's base address of this build (a file: address in development builds).
std::string_view DocumentServerBase();

// The web request's address rule of a fetch: file: addresses only inside the server folder, and
// none once `afterWebDocument` (a document of this run arrived over http(s)).
engine::WebAddressRule FetchAddressRule(bool afterWebDocument, std::string_view serverBase);

// The fetch's sentence for a refusal of that rule; empty when the address was allowed.
std::string RefusalText(const engine::WebAddress& checked);

// Why `url` may not be fetched, or empty text when it may. `afterWebDocument`: a document of this
// run already arrived over http(s). `serverBase` is DocumentServerBase() outside tests.
std::string RefusedFetchAddress(const std::string& url, bool afterWebDocument, std::string_view serverBase);

}  // namespace ZelAdSdk::detail
