// Applies one "IDs" element of a configuration document to the records, in reading order, by
// the document type now current. The first fault stops it; what was set before stays.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "adsdk/ConfigSchema.h"
#include "adsdk/ParseResult.h"

namespace ZelAdSdk {

class ConfigElementReader {
public:
    explicit ConfigElementReader(pugi::xml_node ids);

    ParseResult Apply();

    // "NativePopupCount" as read: a decimal integer from 0 to MaxNativePopupCount, else an error.
    struct Count {
        std::int32_t value = 0;
        std::string error;
    };
    static Count ParseNativePopupCount(std::string_view text);

private:
    std::optional<std::string> attr(std::string_view name) const;
    ParseResult applyRow(const ConfigRow& row);
    ParseResult readNativePopup();
    void readOverrideFlag(const ConfigRow& row);
    ParseResult readBackFill(std::string& text);
    ParseResult readPromoPackages();
    ParseResult readCrossPromotionLists();
    void endSteps();

    std::unordered_map<std::string_view, std::string_view> attributes_;
};

}  // namespace ZelAdSdk
