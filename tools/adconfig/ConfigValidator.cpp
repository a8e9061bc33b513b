#include "tools/adconfig/ConfigValidator.h"

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

#include "adsdk/ConfigDocument.h"
#include "adsdk/ConfigElementReader.h"
#include "adsdk/ConfigSchema.h"
#include "adsdk/CorvixAds.h"

namespace adconfig {

namespace {

using ZelAdSdk::Absent;
using ZelAdSdk::ConfigRow;
using ZelAdSdk::ConfigSchema;
using ZelAdSdk::RowKind;

std::string q(std::string_view s) {
    std::string quoted;
    quoted.reserve(s.size() + 2);
    quoted.append(1, '"').append(s).append(1, '"');
    return quoted;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Texts that plainly mean "off"; any other text without a t (such as "1" or "yes") was most
// likely meant as "on" but reads false.
bool meansOff(std::string_view text) {
    static constexpr std::string_view kOff[] = {"", "false", "f", "0", "no", "n", "off"};
    const std::string l = lower(text);
    return std::find(std::begin(kOff), std::end(kOff), l) != std::end(kOff);
}

class ElementCheck {
public:
    ElementCheck(pugi::xml_node ids, DocumentType type, std::string where, std::vector<std::string>& problems)
        : ids_(ids), type_(type), where_(std::move(where)), problems_(problems) {}

    void Run() {
        if (type_ != DocumentType::Account) {
            for (const ConfigRow& row : ConfigSchema::NetworkRows()) checkRow(row);
        }
        const bool backFill = checkBackFill();
        for (std::size_t i = 0; i < ConfigSchema::AlwaysReadPackages; ++i)
            checkAddress(ConfigSchema::PackageAttributes[i], true);
        if (type_ != DocumentType::Local && backFill) {
            for (std::size_t i = ConfigSchema::AlwaysReadPackages; i < ConfigSchema::PackageAttributes.size(); ++i)
                checkAddress(ConfigSchema::PackageAttributes[i], true);
            for (std::string_view name : ConfigSchema::GifAttributes) checkAddress(name, false);
            for (std::string_view name : ConfigSchema::FullInsterAttributes) checkAddress(name, false);
        }
        if (type_ != DocumentType::Account) {
            for (const ConfigRow& row : ConfigSchema::IdentityRows()) checkRow(row);
        }
    }

private:
    std::optional<std::string> attr(std::string_view name) const {
        pugi::xml_attribute a = ids_.attribute(std::string(name).c_str());
        if (!a) return std::nullopt;
        return std::string(a.value());
    }
    void problem(const std::string& text) { problems_.push_back(where_ + text); }
    void missingMandatory(std::string_view name) { problem("missing mandatory attribute " + q(name)); }

    void checkRow(const ConfigRow& row) {
        if (row.onlineOnly && type_ != DocumentType::Online) return;
        if (row.kind == RowKind::NativePopup) return checkNativePopup();
        if (row.kind == RowKind::OverrideFlag) return checkOverrideFlag(row);
        const auto value = attr(row.attribute);
        if (!value) {
            if (row.absent == Absent::Mandatory) missingMandatory(row.attribute);
            if (row.absent == Absent::ValueOf && !attr(row.fallback)) {
                problem("missing " + q(row.fallback) + ": " + q(row.attribute) + " is absent and takes its value");
            }
            return;
        }
        switch (row.kind) {
            case RowKind::Flag:
                checkFlag(row.attribute, *value);
                break;
            case RowKind::Order:
                checkOrder(row.attribute, *value);
                break;
            case RowKind::ScrambledText:
                if (value->size() < 5)
                    problem(q(row.attribute) + " is shorter than 5 characters and reads as empty text");
                break;
            default:
                break;
        }
    }

    void checkFlag(std::string_view name, const std::string& value) {
        if (!ConfigSchema::HasLetterT(value) && !meansOff(value)) {
            problem(q(name) + " = " + q(value) + " reads false: a flag is true only when it holds the letter t");
        }
    }

    void checkOrder(std::string_view name, const std::string& value) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = value.find(',', start);
            const std::string piece =
                value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const auto& known = ConfigSchema::NetworkNames;
            if (piece.find_first_of(" \t\r\n") != std::string::npos) {
                problem(q(name) + " has a space in " + q(piece) + ": that entry matches no network");
            } else if (std::find(known.begin(), known.end(), piece) == known.end()) {
                problem(q(name) + " names an unknown network " + q(piece));
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }

    void checkNativePopup() {
        const auto local = attr("LocalNativePopup");
        if (local && !ConfigSchema::HasLetterT(*local)) return;  // the pop-up list is not read
        const auto text = attr(ConfigSchema::NativePopupCountAttribute);
        if (!text) return;
        const auto count = ZelAdSdk::ConfigElementReader::ParseNativePopupCount(*text);
        if (!count.error.empty()) return problem(count.error);
        for (std::int32_t i = 0; i < count.value; ++i) {
            for (std::string_view prefix : {ConfigSchema::NativeGameNamePrefix, ConfigSchema::NativeURLPrefix}) {
                const std::string name = std::string(prefix) + std::to_string(i);
                if (!attr(name)) problem("missing " + q(name) + ": pop-up slot " + std::to_string(i) + " stays unset");
            }
        }
    }

    void checkOverrideFlag(const ConfigRow& row) {
        const auto value = attr(row.attribute);
        if (!value) return problem("missing " + q(row.attribute) + ": the app warns and takes false");
        if (value->empty()) return problem(q(row.attribute) + " is empty: the app warns and takes false");
        if (!ConfigSchema::HasLetterT(*value) && value->find_first_of("fF") == std::string::npos)
            problem(q(row.attribute) + " = " + q(*value) + " holds neither t nor f: the flag keeps its earlier value");
    }

    // True when the cross-promotion lists are read (the text holds a t).
    bool checkBackFill() {
        const auto value = attr(ConfigSchema::BackFillAttribute);
        if (!value) {
            missingMandatory(ConfigSchema::BackFillAttribute);
            return false;
        }
        if (ConfigSchema::HasLetterT(*value)) return true;
        if (value->find_first_of("nN") != std::string::npos) return false;
        if (type_ == DocumentType::Online) {
            problem(q(ConfigSchema::BackFillAttribute) + " = " + q(*value) +
                    " holds neither t nor n: an online document keeps the account document's value (write \"no\" "
                    "to switch it off)");
        } else if (!meansOff(*value)) {
            checkFlag(ConfigSchema::BackFillAttribute, *value);
        }
        return false;
    }

    void checkAddress(std::string_view name, bool mandatory) {
        const auto value = attr(name);
        if (!value) {
            if (mandatory) missingMandatory(name);
            return;
        }
        const auto product = ZelAdSdk::CorvixAds::GetProductName(*value);
        if (!product || product->empty()) {
            problem(q(name) + " = " + q(*value) +
                    " has no product name (its last path segment must be a package name and an extension)");
        }
    }

    pugi::xml_node ids_;
    DocumentType type_;
    std::string where_;
    std::vector<std::string>& problems_;
};

}  // namespace

std::vector<std::string> ConfigValidator::Validate(const std::string& xmlText, DocumentType type) {
    std::vector<std::string> problems;
    pugi::xml_document doc;
    if (auto loaded = ZelAdSdk::ConfigDocument::Load(xmlText, doc); !loaded.ok()) {
        problems.push_back(loaded.error);
        return problems;
    }
    const auto elements = doc.document_element().children("IDs");
    const auto count = static_cast<std::size_t>(std::distance(elements.begin(), elements.end()));
    if (count == 0) problems.push_back("no \"IDs\" element under the root: the document changes nothing");
    if (count > 1) problems.push_back(std::to_string(count) + " \"IDs\" elements: a document normally has one");
    std::size_t index = 0;
    for (pugi::xml_node ids : elements) {
        const std::string where = count > 1 ? "IDs element " + std::to_string(++index) + ": " : "";
        ElementCheck(ids, type, where, problems).Run();
    }
    return problems;
}

}  // namespace adconfig
