// The attributes of an "IDs" element of a configuration document, in the order they are read:
// what kind of value each holds, what happens when it is absent and which field it fills. The
// reader applies these rows; the document validator checks documents against the same rows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "adsdk/AdIDs.h"

namespace ZelAdSdk {

enum class RowKind {
    Text,           // the attribute text, untrimmed
    ScrambledText,  // stored after decryptID
    Flag,           // true when the text holds the letter t or T
    Order,          // a comma-separated network order for placement mp_id
    NativePopup,    // the native pop-up group (count, names and links, title and body)
    OverrideFlag,   // t/T true, f/F false, otherwise unchanged; warnings when absent or empty
};

enum class Absent {
    Mandatory,  // the parse stops
    Unchanged,  // the field keeps its value
    Default,    // `fallback` text (text and order rows) or `flagDefault` (flags)
    ValueOf,    // the value of attribute `fallback`, which must then be present
};

using FieldRef = std::variant<std::monostate, OptionalText*, std::string*, bool*>;

struct ConfigRow {
    std::string_view attribute = {};
    RowKind kind = RowKind::Text;
    Absent absent = Absent::Default;
    std::string_view fallback = {};
    bool flagDefault = false;
    bool onlineOnly = false;  // read from online (Global) documents only
    FieldRef field = {};
    std::int32_t mp_id = -1;          // Order rows
    std::string_view absentLog = {};  // a log line written when the attribute is absent
};

struct ConfigSchema {
    // Network identifiers, switches, native pop-up and placement orders (local and online).
    static std::span<const ConfigRow> NetworkRows();
    // Developer name, analytics key and the two document addresses (local and online).
    static std::span<const ConfigRow> IdentityRows();

    static constexpr std::string_view BackFillAttribute = "BackFillEnabled";
    static constexpr std::array<std::string_view, 10> PackageAttributes = {
        "PackageA", "PackageB", "PackageC", "PackageD", "PackageE",
        "PackageF", "PackageG", "PackageH", "PackageI", "PackageJ"};
    // PackageA ... PackageE are read from every document.
    static constexpr std::size_t AlwaysReadPackages = 5;
    static constexpr std::array<std::string_view, 10> GifAttributes = {
        "GICONUR",   "GICONUR_A", "GICONUR_B", "GICONUR_C", "GICONUR_D",
        "GICONUR_E", "GICONUR_F", "GICONUR_G", "GICONUR_H", "GICONUR_I"};
    static constexpr std::array<std::string_view, 10> FullInsterAttributes = {
        "FullInsterUR_A", "FullInsterUR_B", "FullInsterUR_C", "FullInsterUR_D", "FullInsterUR_E",
        "FullInsterUR_F", "FullInsterUR_G", "FullInsterUR_H", "FullInsterUR_I", "FullInsterUR_J"};

    static constexpr std::string_view NativePopupCountAttribute = "NativePopupCount";
    static constexpr std::string_view NativeGameNamePrefix = "NativeGameName";
    static constexpr std::string_view NativeURLPrefix = "NativeURL";
    // Bounds the pop-up arrays a document can make the app allocate.
    static constexpr std::int32_t MaxNativePopupCount = 1000;

    // Names the mediation manager knows; an order may hold others, which then match no network.
    static constexpr std::array<std::string_view, 8> NetworkNames = {"fb",         "admob",    "unityad",  "chartboost",
                                                                     "ironsource", "applovin", "startapp", "unity"};

    static bool HasLetterT(std::string_view text) { return text.find_first_of("tT") != std::string_view::npos; }
};

}  // namespace ZelAdSdk
