// The order a placement's networks should be tried in, from what a journal saw: the networks of
// the current order that were asked, highest show rate first, ties by the shorter median time to
// fill, then by their current place; the networks never asked keep their current order after
// them. A network the journal saw but the order does not hold is never added.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/adreport/JournalStats.h"

namespace adreport {

struct OrderAdvisor {
    // The document attribute that holds the order of a journal placement ("selection" ->
    // "SelectionAdOrder"); none for a placement without one.
    static std::optional<std::string_view> AttributeOf(const std::string& placement);
    // The order's name for a journal's network in that attribute ("unityads" -> "unityad", or
    // "unity" in the banner order); none for a source that is no network of an order ("house").
    static std::optional<std::string> OrderName(const std::string& network, std::string_view attribute);
    // The attribute's value when a document leaves it out.
    static std::string DefaultOrder(std::string_view attribute);

    static std::vector<std::string> Suggest(const std::vector<std::string>& current,
                                            const std::map<std::string, NetworkStats>& seen,
                                            std::string_view attribute);
};

std::vector<std::string> SplitOrder(const std::string& text);
std::string JoinOrder(const std::vector<std::string>& names);

}  // namespace adreport
