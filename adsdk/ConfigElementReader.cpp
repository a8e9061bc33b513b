/*
 * Copies the attributes of one element into static records, driven by the row tables of
 * ConfigSchema and by the document type held in DocumentKind::xmltype. Apply runs the steps in a
 * fixed order: network rows, back-fill switch, promotion packages, cross-promotion lists, identity
 * rows. Each step returns a ParseResult, and the first one that is not ok ends the run. Only a run
 * that gets through reaches endSteps, which may move the type on and so decides how the next
 * element is read.
 */
#include "adsdk/ConfigElementReader.h"

#include <charconv>

#include "adsdk/AnalyticsEvent.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/DocumentKind.h"
#include "adsdk/UtilsZelSdk.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/LogText.h"

namespace ZelAdSdk {

namespace {

using C = CorvixAds;

// Read afresh at each call. The type changes only in endSteps, after the last row, so all steps of
// one Apply see the same type.
XML type() { return DocumentKind::xmltype; }
// An AGlobal document skips both row tables and supplies only the back-fill switch, the packages
// and the cross-promotion lists.
bool readsNetworkGroups() { return type() == XML::Local || type() == XML::Global; }

ParseResult missing(std::string_view attribute) {
    return {"missing mandatory attribute \"" + std::string(attribute) + "\""};
}

// A variant holds one alternative, so at most one branch runs and the value is moved once. A row
// without a field, or with a bool field, is left alone.
void assign(const FieldRef& field, std::string value) {
    if (auto* optional = std::get_if<OptionalText*>(&field)) **optional = std::move(value);
    if (auto* plain = std::get_if<std::string*>(&field)) **plain = std::move(value);
}

void assign(const FieldRef& field, bool value) {
    if (auto* flag = std::get_if<bool*>(&field)) **flag = value;
}

// Index i here pairs with ConfigSchema::PackageAttributes[i], so both arrays must keep the same
// order and length.
constexpr std::array<std::string*, 10> kPackageFields = {&C::PackageA, &C::PackageB, &C::PackageC, &C::PackageD,
                                                         &C::PackageE, &C::PackageF, &C::PackageG, &C::PackageH,
                                                         &C::PackageI, &C::PackageJ};

// An address goes into a cross-promotion list when it names a game that is not installed.
bool isCandidate(const std::string& address) {
    // The test leaves its mark: C::GUR ends up holding the last address tried, whether or not it
    // was accepted.
    C::GUR = address;
    const auto product = C::GetProductName(C::GUR);
    return product && !C::isapppresent(*product);
}

}  // namespace

// The map holds views into the parsed document, not copies, so the document must outlive this
// reader. A null node has no attributes, and then every lookup finds nothing.
ConfigElementReader::ConfigElementReader(pugi::xml_node ids) {
    for (pugi::xml_attribute a : ids.attributes()) attributes_.emplace(a.name(), a.value());
}

// An attribute that is present but empty gives an empty string, not nullopt, so it counts as
// present and no fallback applies.
std::optional<std::string> ConfigElementReader::attr(std::string_view name) const {
    auto it = attributes_.find(name);
    if (it == attributes_.end()) return std::nullopt;
    return std::string(it->second);
}

// The order matters: the network rows set NativeLocalFlag before the pop-up row reads it, and the
// back-fill text must be known before the lists are considered.
ParseResult ConfigElementReader::Apply() {
    if (readsNetworkGroups()) {
        for (const ConfigRow& row : ConfigSchema::NetworkRows())
            if (auto r = applyRow(row); !r.ok()) return r;
    }
    std::string backFillText;
    if (auto r = readBackFill(backFillText); !r.ok()) return r;
    if (auto r = readPromoPackages(); !r.ok()) return r;
    // This tests the document's own text, not isBackFilledEnabled. With "yes" in a Global document
    // the flag may stay true from before, yet the lists are not read again.
    if (type() != XML::Local && ConfigSchema::HasLetterT(backFillText)) {
        if (auto r = readCrossPromotionLists(); !r.ok()) return r;
    }
    if (readsNetworkGroups()) {
        for (const ConfigRow& row : ConfigSchema::IdentityRows())
            if (auto r = applyRow(row); !r.ok()) return r;
    }
    endSteps();
    return {};
}

ParseResult ConfigElementReader::applyRow(const ConfigRow& row) {
    // This comes before the handling of absent attributes, so a local document without "adDelay"
    // does not reset AdDelayValue to the row's fallback.
    if (row.onlineOnly && type() != XML::Global) return {};
    // These two kinds look up their attributes themselves and have their own rules for absence, so
    // they leave before the common lookup.
    switch (row.kind) {
        case RowKind::NativePopup:
            return readNativePopup();
        case RowKind::OverrideFlag:
            readOverrideFlag(row);
            return {};
        default:
            break;
    }
    const auto value = attr(row.attribute);
    if (value) {
        switch (row.kind) {
            case RowKind::Text:
                assign(row.field, *value);
                break;
            case RowKind::ScrambledText:
                assign(row.field, C::decryptID(*value));
                break;
            case RowKind::Flag:
                assign(row.field, ConfigSchema::HasLetterT(*value));
                break;
            case RowKind::Order:
                C::setdata_orderstring(row.mp_id, *value);
                break;
            default:
                break;
        }
        return {};
    }
    switch (row.absent) {
        case Absent::Mandatory:
            return missing(row.attribute);
        case Absent::Unchanged:
            break;
        // The text comes from the other attribute in this same element, not from the field it
        // fills. A value kept from an earlier document does not help: if both attributes are
        // absent, the parse stops.
        case Absent::ValueOf: {
            const auto other = attr(row.fallback);
            if (!other) {
                return {"missing attribute \"" + std::string(row.fallback) + "\", whose value is needed because \"" +
                        std::string(row.attribute) + "\" is absent"};
            }
            assign(row.field, *other);
            break;
        }
        case Absent::Default:
            if (!row.absentLog.empty()) engine::Debug::Log(row.absentLog);
            if (row.kind == RowKind::Flag) {
                assign(row.field, row.flagDefault);
            } else if (row.kind == RowKind::Order) {
                C::setdata_orderstring(row.mp_id, std::string(row.fallback));
            } else {
                // The fallback is stored as written, without decryptID, even if the row's kind is
                // ScrambledText.
                assign(row.field, std::string(row.fallback));
            }
            break;
    }
    return {};
}

// Accepts "0" to "1000". "12x", "+5" and empty text are not integers, "-3" is negative, and "1001"
// is too many.
ConfigElementReader::Count ConfigElementReader::ParseNativePopupCount(std::string_view text) {
    const std::string quoted = "\"" + std::string(ConfigSchema::NativePopupCountAttribute) + "\" ";
    // The value is the document's text and the error ends up in logs.
    const std::string shown = engine::LogText(text, 64);
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    // On overflow from_chars still moves ptr past all the digits and leaves value at 0, so a long
    // run of digits passes the next check and is reported by its sign or size instead.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ptr != end || ec == std::errc::invalid_argument)
        return {0, quoted + "is not a decimal integer: \"" + shown + "\""};
    // The overflow test is needed because value is still 0 for a huge negative number. "-0" passes
    // and counts as 0.
    if (text.front() == '-' && (value < 0 || ec == std::errc::result_out_of_range))
        return {0, quoted + "is negative: \"" + shown + "\""};
    if (ec == std::errc::result_out_of_range || value > ConfigSchema::MaxNativePopupCount) {
        return {0,
                quoted + "is more than " + std::to_string(ConfigSchema::MaxNativePopupCount) + ": \"" + shown + "\""};
    }
    // The value is now between 0 and 1000, so the narrowing loses nothing.
    return {static_cast<std::int32_t>(value), {}};
}

ParseResult ConfigElementReader::readNativePopup() {
    if (C::NativeLocalFlag) {
        std::int32_t n = 0;
        // An absent count means no games, not a fault; only a count that is present and malformed
        // stops the parse.
        if (const auto text = attr(ConfigSchema::NativePopupCountAttribute)) {
            const Count count = ParseNativePopupCount(*text);
            if (!count.error.empty()) return {count.error};
            n = count.value;
        }
        AdIDs::NativePopupCount = n;
        engine::Debug::Log("AdIDs.NativePopupCount = " + std::to_string(n));
        // Both lists start over with n entries, so nothing from an earlier document remains. An
        // index without its attribute keeps its place as an unset entry.
        auto& names = C::NativeGameNamePopupList.emplace(static_cast<std::size_t>(n));
        auto& links = C::NativeGameLinkPopupList.emplace(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) {
            const std::string index = std::to_string(i);
            if (auto name = attr(std::string(ConfigSchema::NativeGameNamePrefix) + index)) {
                engine::Debug::Log("NativeGameNamePopupList[" + index + "] = " + engine::LogText(*name));
                names[static_cast<std::size_t>(i)] = std::move(name);
            }
            if (auto link = attr(std::string(ConfigSchema::NativeURLPrefix) + index)) {
                engine::Debug::Log("NativeGameLinkPopupList[" + index + "] = " + engine::LogText(*link));
                links[static_cast<std::size_t>(i)] = std::move(link);
            }
        }
        if (n > 0) {
            // One index serves both lists, so the name and link belong to the same game. With n at
            // 0 nothing is drawn, and NativeURL and NativeGameName keep their earlier values.
            const auto k = static_cast<std::size_t>(engine::Random::Range(0, n));
            AdIDs::NativeURL = links[k];
            AdIDs::NativeGameName = names[k];
        }
    }
    // Title and body are set even when NativeLocalFlag is false and the count and lists were
    // skipped.
    AdIDs::NativeTitle = attr("NativeTitle").value_or("New Game Available");
    AdIDs::NativeBodyText = attr("NativeBodyText").value_or("Do you want to download a new version ?");
    return {};
}

// Writes C::OverrideFlag directly rather than through row.field. Text with none of the letters t
// or f, such as "1", leaves the flag as it was.
void ConfigElementReader::readOverrideFlag(const ConfigRow& row) {
    const auto value = attr(row.attribute);
    if (!value) {
        engine::Debug::LogWarning("OverrideFlag attribute not found");
        C::OverrideFlag = false;
    } else if (value->empty()) {
        engine::Debug::LogWarning("OverrideFlag attribute have no value");
        C::OverrideFlag = false;
    } else if (ConfigSchema::HasLetterT(*value)) {
        C::OverrideFlag = true;
    } else if (value->find_first_of("fF") != std::string::npos) {
        C::OverrideFlag = false;
    }
}

ParseResult ConfigElementReader::readBackFill(std::string& text) {
    const auto value = attr(ConfigSchema::BackFillAttribute);
    if (!value) return missing(ConfigSchema::BackFillAttribute);
    text = *value;
    // The letter t is tested first: "true" turns back-fill on, "no" turns it off, and "yes" holds
    // neither letter.
    if (ConfigSchema::HasLetterT(text)) {
        C::isBackFilledEnabled = true;
    } else if (text.find_first_of("nN") != std::string::npos) {
        C::isBackFilledEnabled = false;
    } else {
        // Neither on nor off: an online document keeps what the account document set.
        C::isBackFilledEnabled = type() == XML::Global && C::isBackFilledEnabled;
    }
    return {};
}

// Joins PackageA to PackageE with '*', as in "a*b*c*d*e"; an empty value still keeps its place
// between the stars. The text is built aside, so a missing package leaves CrossPromoPackages
// unchanged.
ParseResult ConfigElementReader::readPromoPackages() {
    std::string joined;
    for (std::size_t i = 0; i < ConfigSchema::AlwaysReadPackages; ++i) {
        const auto value = attr(ConfigSchema::PackageAttributes[i]);
        if (!value) return missing(ConfigSchema::PackageAttributes[i]);
        if (i > 0) joined += '*';
        joined += *value;
    }
    C::CrossPromoPackages = std::move(joined);
    return {};
}

// All ten packages are mandatory here, so PackageF to PackageJ are needed only when this step
// runs. Absent GIF and full-screen addresses are just skipped.
ParseResult ConfigElementReader::readCrossPromotionLists() {
    for (std::size_t i = 0; i < kPackageFields.size(); ++i) {
        const auto value = attr(ConfigSchema::PackageAttributes[i]);
        if (!value) return missing(ConfigSchema::PackageAttributes[i]);
        *kPackageFields[i] = *value;
    }
    C::arlistgif.clear();
    for (std::string_view name : ConfigSchema::GifAttributes)
        if (auto address = attr(name); address && isCandidate(*address)) C::arlistgif.push_back(*address);
    C::arlistfullinster.clear();
    for (std::string_view name : ConfigSchema::FullInsterAttributes)
        if (auto address = attr(name); address && isCandidate(*address)) C::arlistfullinster.push_back(*address);
    // Android keeps only the packages that pass isCandidate. Other platforms copy all ten
    // untested, by position, and leave arlist alone.
    if (engine::Application::platform == engine::RuntimePlatform::Android) {
        C::arlist.clear();
        for (const std::string* package : kPackageFields)
            if (isCandidate(*package)) C::arlist.push_back(*package);
    } else {
        for (std::size_t i = 0; i < kPackageFields.size(); ++i) C::arrpackages[i] = *kPackageFields[i];
    }
    return {};
}

void ConfigElementReader::endSteps() {
    // Tested before the switch, so an account document that moves the type to Global below is not
    // also reported as an online one.
    if (type() == XML::Global) {
        engine::Debug::Log("Globalxml type complete");
        AnalyticsEvent::Send("OnlineGame XML Available");
    }
    switch (type()) {
        case XML::Local:
            DocumentKind::xmltype = XML::AGlobal;
            engine::Debug::Log("localadscomplete");
            AnalyticsEvent::Send("InGame XML Available");
            break;
        case XML::AGlobal:
            // With the counter at 0 the type stays AGlobal, and the next element is read as an
            // account document again. Otherwise the counter is used up by the move to Global.
            if (C::isadIDS_loadcounter != 0) {
                DocumentKind::xmltype = XML::Global;
                C::isadIDS_loadcounter = 0;
                engine::Debug::Log("Acount type complete");
                AnalyticsEvent::Send("Account XML Available");
            }
            break;
        case XML::Global:
            break;
    }
    UtilsZelSdk::Log(engine::LogText(C::CrossPromoPackages.value_or("")));
}

}  // namespace ZelAdSdk
