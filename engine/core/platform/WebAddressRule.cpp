/*
 * Decides from the text of an address alone whether it may be requested, and what to request.
 * Check takes the scheme first because it picks the branch: without one, and with a relative
 * folder set, the address becomes a file below that folder; http and https pass unchanged; file:
 * must also pass both file settings. Explain later words the refusal.
 */
#include "engine/core/platform/WebAddressRule.h"

#include <cctype>
#include <filesystem>
#include <string_view>

#include "engine/core/platform/LogText.h"

namespace engine {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A path that could climb out of the folder: "..", or an encoded dot or slash or backslash
// that a file reader might decode into one.
bool mayLeaveFolder(std::string_view rest) {
    // Matched on a lower-case copy, so "%2E" is caught like "%2e". The search ignores path parts,
    // so a harmless name such as "a..b" is refused too.
    const std::string l = lower(rest);
    return l.find("..") != std::string::npos || l.find("%2e") != std::string::npos ||
           l.find("%2f") != std::string::npos || l.find("%5c") != std::string::npos ||
           l.find('\\') != std::string::npos;
}

bool insideFileBase(const std::string& url, std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return WebAddressRule::Scheme(base) == "file" && url.size() > base.size() + 1 &&
           url.compare(0, base.size() + 1, base + "/") == 0 &&
           !mayLeaveFolder(std::string_view(url).substr(base.size()));
}

}  // namespace

std::string WebAddressRule::Scheme(const std::string& address) {
    const auto colon = address.find(':');
    return colon == std::string::npos ? "" : lower(std::string_view(address).substr(0, colon));
}

WebAddress WebAddressRule::Check(const std::string& address) const {
    WebAddress out;
    out.scheme = Scheme(address);
    auto refuse = [&](WebAddressRefusal why) {
        out.refusal = why;
        return out;
    };
    if (out.scheme.empty() && relativeFolder) {
        const std::filesystem::path relative(address);
        // An absolute path must be refused before the join below, since operator/ would drop the
        // folder and keep only that path. Parts are compared whole, so "a..b" is allowed here.
        bool climbs = relative.is_absolute();
        for (const auto& part : relative) climbs = climbs || part == "..";
        if (climbs) return refuse(WebAddressRefusal::OutsideRelativeFolder);
        out.url = "file://" + (std::filesystem::path(*relativeFolder) / relative).string();
        return out;
    }
    if (out.scheme != "http" && out.scheme != "https" && out.scheme != "file") return refuse(WebAddressRefusal::Scheme);
    if (out.scheme == "file") {
        if (!files) return refuse(WebAddressRefusal::LocalFile);
        if (fileBase && !insideFileBase(address, *fileBase)) return refuse(WebAddressRefusal::OutsideFileBase);
    }
    out.url = address;
    return out;
}

std::string WebAddressRule::Explain(const WebAddress& checked) {
    switch (checked.refusal) {
        case WebAddressRefusal::None:
            return "";
        case WebAddressRefusal::Scheme:
            return "Unsupported protocol: " +
                   (checked.scheme.empty() ? std::string("none") : LogText(checked.scheme, 100));
        case WebAddressRefusal::LocalFile:
            return "Local files may not be fetched";
        case WebAddressRefusal::OutsideFileBase:
            return "Local files outside the allowed folder may not be fetched";
        case WebAddressRefusal::OutsideRelativeFolder:
            return "Address outside the app's data";
    }
    return "";
}

}  // namespace engine
