// The scheme of an address ("https", "file", "market"): the text before the first ':', in lower
// case; empty when there is none.
#pragma once

#include <cctype>
#include <string>

namespace engine::detail {

inline std::string UrlScheme(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return "";
    std::string s = url.substr(0, colon);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace engine::detail
