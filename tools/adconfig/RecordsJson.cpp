/*
 * Copies the SDK's static records into JSON objects. The field list macros name the fields, and
 * the overloads of value choose the JSON form by the field's type. Orders works differently: it
 * asks the order table for names, placement by placement. Nothing is cached, so the output shows
 * the records as they are at the call.
 */
#include "tools/adconfig/RecordsJson.h"

#include <algorithm>

#include "adsdk/AGameUtils.h"
#include "adsdk/AdIDs.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/DocumentKind.h"

namespace adconfig {

namespace {

using nlohmann::json;
using ZelAdSdk::OptionalText;

// Unset and empty stay distinct: an unset text gives null, an empty one gives "".
json value(const OptionalText& v) { return v ? json(*v) : json(nullptr); }
json value(const std::string& v) { return v; }
json value(bool v) { return v; }
json value(int v) { return v; }
json value(const std::vector<std::string>& v) { return v; }
json value(const std::vector<OptionalText>& v) {
    // Unset slots are kept as null so that positions match the record: "a", unset, "b" gives ["a",
    // null, "b"].
    json out = json::array();
    for (const auto& slot : v) out.push_back(value(slot));
    return out;
}
// A list that was never set gives null, an empty one gives [].
json value(const std::optional<std::vector<OptionalText>>& v) { return v ? value(*v) : json(nullptr); }
json value(const std::array<OptionalText, 10>& v) { return value(std::vector<OptionalText>(v.begin(), v.end())); }
// A node is shown by its element name alone; an empty node tests false and gives null.
json value(const pugi::xml_node& v) { return v ? json(v.name()) : json(nullptr); }
json value(const std::shared_ptr<ZelAdSdk::IuserInIcentivizedCallback>& v) { return v ? json("set") : json(nullptr); }
json value(const ZelAdSdk::NativeInsterAdOrder& v) {
    json out = json::array();
    // Rows keep their stored order and are not sorted by position.
    for (const auto& e : v.idnetowrk.adnetwork)
        out.push_back(
            {{"mp_id", e.mp_id}, {"network_adname", e.network_adname}, {"netowrk_adorder", e.netowrk_adorder}});
    return out;
}

}  // namespace

// The key is the field's own identifier and the fields come from the records' own lists, so the
// output cannot drift from the records.
#define RECORD_FIELD(out, Record, field) (out)[#field] = value(ZelAdSdk::Record::field)

json RecordsJson::AdIDs() {
    json o = json::object();
// The list macro hands F more than the name; the type and any further arguments are ignored here.
#define F(type, field, ...) RECORD_FIELD(o, AdIDs, field);
    ZEL_ADIDS_FIELDS(F)
#undef F
    return o;
}

json RecordsJson::CorvixAds() {
    json o = json::object();
#define F(type, field, ...) RECORD_FIELD(o, CorvixAds, field);
    ZEL_CORVIXADS_FIELDS(F)
#undef F
    return o;
}

json RecordsJson::AGameUtils() {
    json o = json::object();
#define F(field) RECORD_FIELD(o, AGameUtils, field)
    // These fields are listed by hand, so a new one appears in the output only after it is added
    // here.
    F(PACKAGE_NAME);
    F(PRODUCT_NAME);
    F(MORE_APPS_DN);
    F(FLURRY_ID);
#undef F
    // The pass phrase is a secret: shown only as present or not.
    o["Cipher_Passwords"] = ZelAdSdk::AGameUtils::Cipher_Passwords.empty() ? "" : "(set)";
    return o;
}

json RecordsJson::Orders() {
    json o = json::object();
    const auto& order = ZelAdSdk::CorvixAds::ni.idnetowrk;
    for (std::int32_t mp = 0; mp <= 8; ++mp) {
        // Becomes the highest position plus one: rows at positions 0 and 2 give 3, and the gap at
        // 1 is looked up as well. A placement without rows gives an empty array.
        std::int32_t positions = 0;
        for (const auto& e : order.adnetwork)
            if (e.mp_id == mp) positions = std::max(positions, e.netowrk_adorder + 1);
        json names = json::array();
        for (std::int32_t pos = 0; pos < positions; ++pos) names.push_back(order.get_adnetworkname(mp, pos));
        o[std::to_string(mp)] = std::move(names);
    }
    return o;
}

const char* RecordsJson::XmlTypeName() {
    switch (ZelAdSdk::DocumentKind::xmltype) {
        case ZelAdSdk::XML::Local:
            return "Local";
        case ZelAdSdk::XML::AGlobal:
            return "AGlobal";
        case ZelAdSdk::XML::Global:
            return "Global";
    }
    // Reached only if the type holds a value outside the three enumerators.
    return "Local";
}

}  // namespace adconfig
