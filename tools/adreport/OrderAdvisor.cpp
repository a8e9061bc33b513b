/*
 * Ranks the networks of an order by what the journals counted for them, and converts between the
 * journal's names and the document's. An order's text goes through SplitOrder, Suggest and
 * JoinOrder in turn. Suggest only rearranges the names it is given, so the result holds the same
 * entries as the current order.
 */
#include "tools/adreport/OrderAdvisor.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "adsdk/ConfigSchema.h"

namespace adreport {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPlacementAttributes = {{
    {"selection", "SelectionAdOrder"},
    {"gp", "GpAdOrder"},
    {"exit", "ExitAdOrder"},
    {"banner", "BannerAdOrder"},
    {"rewarded", "RewardVideoAdOrder"},
    {"splash", "SplashAdOrder"},
}};

std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> SplitOrder(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The bound is inclusive so that an empty text or a trailing comma still ends cleanly. "admob,
    // ,fb" gives {"admob", "fb"}: names are trimmed and blank ones dropped.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (std::string name = trimmed(text.substr(start, comma - start)); !name.empty()) names.push_back(name);
        start = comma + 1;
    }
    return names;
}

std::string JoinOrder(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}

std::optional<std::string_view> OrderAdvisor::AttributeOf(const std::string& placement) {
    for (const auto& [name, attribute] : kPlacementAttributes)
        if (name == placement) return attribute;
    return std::nullopt;
}

std::optional<std::string> OrderAdvisor::OrderName(const std::string& network, std::string_view attribute) {
    // The only network whose name depends on the attribute; the others below are spelled alike in
    // journal and order.
    if (network == "unityads") return std::string(attribute == "BannerAdOrder" ? "unity" : "unityad");
    for (const char* name : {"admob", "fb", "chartboost", "startapp", "ironsource", "applovin"})
        if (network == name) return network;
    return std::nullopt;
}

std::string OrderAdvisor::DefaultOrder(std::string_view attribute) {
    for (const ZelAdSdk::ConfigRow& row : ZelAdSdk::ConfigSchema::NetworkRows())
        if (row.kind == ZelAdSdk::RowKind::Order && row.attribute == attribute) return std::string(row.fallback);
    // An attribute without an Order row in the schema has an empty default, which splits into no
    // names.
    return {};
}

std::vector<std::string> OrderAdvisor::Suggest(const std::vector<std::string>& current,
                                               const std::map<std::string, NetworkStats>& seen,
                                               std::string_view attribute) {
    struct Candidate {
        std::string name;
        double showRate;
        double medianFill;
        std::size_t place;
    };
    std::vector<Candidate> asked;
    std::vector<std::string> rest;
    for (std::size_t place = 0; place < current.size(); ++place) {
        const NetworkStats* stats = nullptr;
        // The journal's name is translated before the comparison, since the order may spell it
        // differently. A network with fills or shows but no request does not count as asked: its
        // rates would have no base.
        for (const auto& [network, counts] : seen)
            if (OrderName(network, attribute) == current[place] && counts.requests > 0) stats = &counts;
        if (!stats) {
            rest.push_back(current[place]);
            continue;
        }
        const double median = stats->MedianFillSeconds();
        // A network that was asked but has no timed fill gets an infinite median, which puts it
        // behind those with one at the same show rate.
        asked.push_back(
            {current[place], stats->ShowRate(), median < 0 ? std::numeric_limits<double>::infinity() : median, place});
    }
    // With 10 requests and 5 shows each, two networks tie at 0.5; medians of 1.2 and 2.0 seconds
    // then put the first one ahead. Equal medians, two infinite ones included, fall back to the
    // current place.
    std::stable_sort(asked.begin(), asked.end(), [](const Candidate& a, const Candidate& b) {
        if (a.showRate != b.showRate) return a.showRate > b.showRate;
        if (a.medianFill != b.medianFill) return a.medianFill < b.medianFill;
        return a.place < b.place;
    });
    std::vector<std::string> order;
    for (const Candidate& c : asked) order.push_back(c.name);
    // Appended in the order they were met, so unasked networks keep their relative places.
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

}  // namespace adreport
