// The order attributes of a configuration document's "IDs" start tags, read and replaced in the
// document's own text: every other byte (comments, layout, the other attributes) stays as it is.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace adreport {

struct DocumentOrders {
    // The attribute's value in the first "IDs" start tag that holds it; none when no tag does.
    static std::optional<std::string> Value(const std::string& document, std::string_view attribute);
    // The document with each named attribute's value replaced wherever an "IDs" start tag holds
    // it. Values are order lists (names and commas), which need no escaping.
    static std::string Replace(const std::string& document, const std::map<std::string, std::string>& values);
};

}  // namespace adreport
