// The configuration records as JSON: every field by its own name, unset values as null.
#pragma once

#include <nlohmann/json.hpp>

namespace adconfig {

struct RecordsJson {
    static nlohmann::json AdIDs();
    static nlohmann::json CorvixAds();
    static nlohmann::json AGameUtils();
    // Placement id ("0" ... "8") -> network names by position.
    static nlohmann::json Orders();
    static const char* XmlTypeName();
};

}  // namespace adconfig
