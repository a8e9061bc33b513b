/*
 * Judges an address by its scheme first: http and https pass, and schemes other than file are
 * refused. A file address must also come before any web document and lie below the server folder.
 * The verdict is a text in which empty means allowed, so a refusal carries its own reason.
 */
#include "adsdk/detail/FetchAddress.h"

#include <algorithm>
#include <cctype>

#include "engine/core/platform/detail/UrlScheme.h"

#ifndef RINGSIDE_AD_SERVER_BASE
#define RINGSIDE_AD_SERVER_BASE ""
#endif

namespace ZelAdSdk::detail {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A path that could climb out of the folder: "..", or an encoded dot or slash or backslash
// that a file reader might decode into one.
bool mayLeaveFolder(std::string_view rest) {
    std::string l = lower(rest);
    return l.find("..") != std::string::npos || l.find("%2e") != std::string::npos ||
           l.find("%2f") != std::string::npos || l.find("%5c") != std::string::npos ||
           l.find('\\') != std::string::npos;
}

}  // namespace

std::string_view DocumentServerBase() { return RINGSIDE_AD_SERVER_BASE; }

std::string RefusedFetchAddress(const std::string& url, bool afterWebDocument, std::string_view serverBase) {
    const std::string scheme = engine::detail::UrlScheme(url);
    if (scheme == "http" || scheme == "https") return "";
    if (scheme != "file") return "Unsupported protocol: " + (scheme.empty() ? std::string("none") : scheme);
    if (afterWebDocument) return "A document from the web may not lead to a local file";
    std::string base(serverBase);
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (engine::detail::UrlScheme(base) != "file" || url.size() <= base.size() + 1 ||
        url.compare(0, base.size() + 1, base + "/") != 0 || mayLeaveFolder(std::string_view(url).substr(base.size())))
        return "Local files outside the build's server folder may not be fetched";
    return "";
}

}  // namespace ZelAdSdk::detail
