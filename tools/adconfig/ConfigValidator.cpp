/*
 * Checks a plain configuration document against the SDK's attribute tables and returns its
 * problems as lines of text. The raw text is examined first and then parsed, and the IDs elements
 * under the root go through a checker that looks only at what their document type uses. The
 * findings end in one tally, which merges equal texts and keeps the order in which they were met.
 * An element whose attributes equal those of a remembered one is not checked again; the earlier
 * findings are counted once more.
 */
#include "tools/adconfig/ConfigValidator.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>

#include "adsdk/ConfigDocument.h"
#include "adsdk/ConfigElementReader.h"
#include "adsdk/ConfigSchema.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/detail/Utf8.h"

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

// The character goes through unsigned char because tolower is undefined for negative values, which
// bytes above 127 have where char is signed.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Texts that plainly mean "off"; any other text without a t (such as "1" or "yes") was most
// likely meant as "on" but reads false.
bool meansOff(std::string_view text) {
    // The comparison is on the whole text after lower-casing, so "OFF" matches but " no" with its
    // space does not.
    static constexpr std::string_view kOff[] = {"", "false", "f", "0", "no", "n", "off"};
    const std::string l = lower(text);
    return std::find(std::begin(kOff), std::end(kOff), l) != std::end(kOff);
}

// Every distinct problem once, in the order first met, with where it first occurred and how
// often. Memory and output stay bounded whatever the document: past kMaxKinds distinct texts,
// further problems are only counted.
class ProblemTally {
public:
    static constexpr std::size_t kMaxKinds = 1000;

    // Can't clash with a real kind, as those stay below kMaxKinds.
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

    // `element`: the 1-based IDs element, 0 for the document as a whole. Returns the problem's
    // kind for Repeat (kUnlisted when it is only counted).
    std::size_t Add(std::string text, std::size_t element) {
        if (auto it = index_.find(text); it != index_.end()) {
            ++entries_[it->second].count;
            return it->second;
        }
        // Tested only for a new text, so a problem already listed keeps its exact count after the
        // limit is reached.
        if (entries_.size() == kMaxKinds) {
            ++unlisted_;
            return kUnlisted;
        }
        // The index takes its copy of the text first, since the next line moves the original away.
        // The size before the push is the position the new entry gets.
        index_.emplace(text, entries_.size());
        entries_.push_back({std::move(text), element, 1});
        return entries_.size() - 1;
    }
    // One more occurrence of a problem already added.
    void Repeat(std::size_t kind) {
        if (kind == kUnlisted)
            ++unlisted_;
        else
            ++entries_[kind].count;
    }

    // Builds one line per kind. With several elements, a problem first met in element 3 and
    // counted 5 times starts with "IDs element 3 and 4 more: "; with a single element the same
    // count becomes " (5 times)" at the end.
    std::vector<std::string> Lines(bool severalElements) const {
        std::vector<std::string> out;
        out.reserve(entries_.size() + 1);
        for (const Entry& e : entries_) {
            std::string where;
            if (e.element > 0 && severalElements) {
                where = "IDs element " + std::to_string(e.element);
                // Counts occurrences, not elements: a problem met twice inside one element also
                // adds one here.
                if (e.count > 1) where += " and " + std::to_string(e.count - 1) + " more";
                where += ": ";
            }
            std::string line = where + e.text;
            // Problems of the document as a whole have element 0 and so no place in front; their
            // count goes at the end in either mode.
            if (e.count > 1 && (e.element == 0 || !severalElements)) line += " (" + std::to_string(e.count) + " times)";
            out.push_back(std::move(line));
        }
        if (unlisted_ > 0)
            out.push_back(std::to_string(unlisted_) + " more problems not listed (only the first " +
                          std::to_string(kMaxKinds) + " kinds are)");
        return out;
    }

private:
    // The element is the one where the problem was first met and does not change when the count
    // grows.
    struct Entry {
        std::string text;
        std::size_t element;
        std::size_t count;
    };
    std::vector<Entry> entries_;
    // Maps a problem's text to its position in entries_. Entries are never removed or reordered,
    // so positions stay valid as kinds.
    std::unordered_map<std::string, std::size_t> index_;
    std::size_t unlisted_ = 0;
};

// Made for one element and used once: Run first, then TakeKinds, which empties the list. The tally
// is held by reference and must outlive the check.
class ElementCheck {
public:
    ElementCheck(pugi::xml_node ids, DocumentType type, std::size_t element, ProblemTally& problems)
        : ids_(ids), type_(type), element_(element), problems_(problems) {}

    // The kinds of problem this element added, in order (replayed for its exact copies).
    std::vector<std::size_t> TakeKinds() { return std::move(kinds_); }

    // The order of the checks is the order in which new problems appear in the output.
    void Run() {
        // An account document is checked only for the back-fill switch and the addresses, so both
        // groups of rows are left out for it.
        if (type_ != DocumentType::Account) {
            for (const ConfigRow& row : ConfigSchema::NetworkRows()) checkRow(row);
        }
        const bool backFill = checkBackFill();
        // The first AlwaysReadPackages names are required in each type of document, whatever the
        // back-fill switch says.
        for (std::size_t i = 0; i < ConfigSchema::AlwaysReadPackages; ++i)
            checkAddress(ConfigSchema::PackageAttributes[i], true);
        // The remaining packages and the optional address lists count only where they are read:
        // outside local documents, and with the switch on.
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
    // Keeps an absent attribute apart from one that is present but empty, since several checks
    // treat the two differently.
    std::optional<std::string> attr(std::string_view name) const {
        pugi::xml_attribute a = ids_.attribute(std::string(name).c_str());
        if (!a) return std::nullopt;
        return std::string(a.value());
    }
    // Problems go through here so that kinds_ is complete for replay. Even one past the limit is
    // recorded, as kUnlisted, so that copies of the element raise the unlisted count too.
    void problem(std::string text) { kinds_.push_back(problems_.Add(std::move(text), element_)); }
    void missingMandatory(std::string_view name) { problem("missing mandatory attribute " + q(name)); }

    void checkRow(const ConfigRow& row) {
        if (row.onlineOnly && type_ != DocumentType::Online) return;
        // These two kinds have their own rules for absence, so they leave before the common
        // handling of a missing value.
        if (row.kind == RowKind::NativePopup) return checkNativePopup();
        if (row.kind == RowKind::OverrideFlag) return checkOverrideFlag(row);
        const auto value = attr(row.attribute);
        if (!value) {
            if (row.absent == Absent::Mandatory) missingMandatory(row.attribute);
            // An attribute that borrows its value is a problem only when the source is absent as
            // well. The message names the source first, because adding it is enough.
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
                // Four characters such as "abcd" are reported, five are accepted; nothing else
                // about the text is checked.
                if (value->size() < 5)
                    problem(q(row.attribute) + " is shorter than 5 characters and reads as empty text");
                break;
            default:
                break;
        }
    }

    // "true" passes because of its t and "off" as a plain way to say no, while "1", "yes" and "on"
    // are reported.
    void checkFlag(std::string_view name, const std::string& value) {
        if (!ConfigSchema::HasLetterT(value) && !meansOff(value)) {
            problem(q(name) + " = " + q(value) + " reads false: a flag is true only when it holds the letter t");
        }
    }

    // Splits at each comma and keeps empty pieces: "A,,B" gives A, an empty piece and B, and a
    // trailing comma adds an empty one at the end. Each piece is compared exactly, including its
    // case.
    void checkOrder(std::string_view name, const std::string& value) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = value.find(',', start);
            const std::string piece =
                value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const auto& known = ConfigSchema::NetworkNames;
            // Tested before the lookup, so a known name with a stray space gets the message about
            // the space and not the one about an unknown network.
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
        // Only a value that is present and has no t ends the check; without the attribute the list
        // is still examined.
        const auto local = attr("LocalNativePopup");
        if (local && !ConfigSchema::HasLetterT(*local)) return;  // the pop-up list is not read
        const auto text = attr(ConfigSchema::NativePopupCountAttribute);
        if (!text) return;
        // Uses the SDK's own parser, so the count is accepted or refused just as the app would do
        // it.
        const auto count = ZelAdSdk::ConfigElementReader::ParseNativePopupCount(*text);
        if (!count.error.empty()) return problem(count.error);
        // Slots are numbered from 0 and need a name and a URL each: a count of 2 asks for four
        // attributes, with the endings 0 and 1.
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
        // A text with a t or an f decides the flag either way and is accepted. "0" and "no" hold
        // neither, so they are reported although they look like a plain off.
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
        // The t is tested before the n, so a text holding both, such as "not", turns the lists on.
        if (ConfigSchema::HasLetterT(*value)) return true;
        if (value->find_first_of("nN") != std::string::npos) return false;
        // The same text can pass in one type and fail in another: "false" has neither t nor n, so
        // an online document gets a problem, while a local or account one accepts it as off.
        if (type_ == DocumentType::Online) {
            problem(q(ConfigSchema::BackFillAttribute) + " = " + q(*value) +
                    " holds neither t nor n: an online document keeps the account document's value (write \"no\" "
                    "to switch it off)");
        } else if (!meansOff(*value)) {
            checkFlag(ConfigSchema::BackFillAttribute, *value);
        }
        return false;
    }

    // The mandatory argument decides only whether absence is a problem; an address that is present
    // must yield a product name in either case.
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

    // A light handle into the parsed document, which has to stay alive while the element is
    // checked.
    pugi::xml_node ids_;
    DocumentType type_;
    std::size_t element_;
    ProblemTally& problems_;
    std::vector<std::size_t> kinds_;
};

// The attributes of an element, names and values, as one key; empty when too long to keep.
std::string signatureOf(pugi::xml_node ids) {
    // Limits the memory spent on keys; an element past this size is checked in full every time.
    constexpr std::size_t kMaxSignature = 4096;
    std::string key;
    for (pugi::xml_attribute a : ids.attributes()) {
        // The NUL after each name and value keeps the boundaries clear: without it a="bc" and
        // ab="c" would give the same key. Attributes in a different order give different keys,
        // which costs only a repeated check.
        key.append(a.name()).append(1, '\0').append(a.value()).append(1, '\0');
        if (key.size() > kMaxSignature) return {};
    }
    // An element without attributes gets a single NUL as its key, since the empty key already
    // stands for one that is too long.
    return key.empty() ? std::string(1, '\0') : key;
}

// Lines count from 1, and a newline belongs to the line it ends. The offset must not lie past the
// end of the text.
std::size_t lineAt(std::string_view text, std::size_t offset) {
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Offset of the first character reference to U+0000 (&#0;, &#x00;, ...) at or after `from`.
std::size_t findNulReference(std::string_view text, std::size_t from) {
    // Goes on just behind each "&#" that did not match, so a later reference is still found.
    for (std::size_t at = text.find("&#", from); at != std::string_view::npos; at = text.find("&#", at + 2)) {
        std::size_t i = at + 2;
        const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        if (hex) ++i;
        const std::size_t digits = i;
        while (i < text.size() && text[i] == '0') ++i;
        // At least one zero must come directly before the semicolon: "&#00;" and "&#x0;" match,
        // while "&#10;" stops at the 1 and "&#;" has no digit.
        if (i > digits && i < text.size() && text[i] == ';') return at;
    }
    return std::string_view::npos;
}

// What the XML reader takes but the app cannot use: bytes its decipher rejects, and NULs, which
// end a value where they stand.
void checkText(std::string_view text, ProblemTally& problems) {
    // The findings here don't stop the check; the document is still parsed afterwards and can add
    // its own problems.
    if (!ZelAdSdk::detail::isValidUtf8(text)) {
        problems.Add(
            "the text is not valid UTF-8 (Latin-1 or an overlong form?): the app rejects the document "
            "once deciphered",
            0);
    }
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        problems.Add("a NUL byte at line " + std::to_string(lineAt(text, nul)) + " cuts the text short", 0);
    std::size_t first = findNulReference(text, 0);
    if (first == std::string_view::npos) return;
    std::size_t count = 0;
    // The references are counted into a single problem that names the line of the first, so a text
    // full of them still gives one line of output.
    for (std::size_t at = first; at != std::string_view::npos; at = findNulReference(text, at + 2)) ++count;
    problems.Add("a character reference to NUL (&#0;) at line " + std::to_string(lineAt(text, first)) +
                     " cuts its value short" + (count > 1 ? " (" + std::to_string(count) + " in all)" : ""),
                 0);
}

}  // namespace

// An empty result means that no problem was found, which the command line reports as ok.
std::vector<std::string> ConfigValidator::Validate(const std::string& xmlText, DocumentType type) {
    ProblemTally problems;
    // Works on the raw text, because once parsed a value that was cut short by a NUL no longer
    // shows it.
    checkText(xmlText, problems);
    pugi::xml_document doc;
    // Without a parsed document there are no elements to check, so the result is the load error
    // after whatever the text check found.
    if (auto loaded = ZelAdSdk::ConfigDocument::Load(xmlText, doc); !loaded.ok()) {
        problems.Add(loaded.error, 0);
        return problems.Lines(false);
    }
    // Takes only direct children of the root with exactly this name; elements nested deeper are
    // not looked at.
    const auto elements = doc.document_element().children("IDs");
    const auto count = static_cast<std::size_t>(std::distance(elements.begin(), elements.end()));
    if (count == 0) problems.Add("no \"IDs\" element under the root: the document changes nothing", 0);
    if (count > 1) problems.Add(std::to_string(count) + " \"IDs\" elements: a document normally has one", 0);
    // Elements with the same attributes have the same problems: a document of thousands of
    // copies is checked once per distinct element.
    constexpr std::size_t kMaxRemembered = 1000;
    // Maps an element's signature to the kinds it produced, including an empty list for an element
    // without problems, so its copies are skipped too.
    std::unordered_map<std::string, std::vector<std::size_t>> seen;
    std::size_t index = 0;
    for (pugi::xml_node ids : elements) {
        ++index;
        std::string key = signatureOf(ids);
        // An empty key stands for an element too long to remember, so it must never count as a
        // match.
        if (auto it = seen.find(key); !key.empty() && it != seen.end()) {
            for (std::size_t kind : it->second) problems.Repeat(kind);
            continue;
        }
        ElementCheck check(ids, type, index, problems);
        check.Run();
        // Once the map is full, new elements are still checked and reported; they are just not
        // remembered for later copies.
        if (!key.empty() && seen.size() < kMaxRemembered) seen.emplace(std::move(key), check.TakeKinds());
    }
    // Element numbers are shown only when there is more than one element to tell apart.
    return problems.Lines(count > 1);
}

// Looks only at the last part of the path and ignores case: "x/Account.XML" gives the account
// type. Any other name gives nothing, and the caller chooses the fallback.
std::optional<DocumentType> ConfigValidator::TypeOfFile(const std::string& path) {
    const std::string name = lower(std::filesystem::path(path).filename().string());
    if (name == "userdetails.xml") return DocumentType::Local;
    if (name == "account.xml") return DocumentType::Account;
    if (name == "online.xml") return DocumentType::Online;
    return std::nullopt;
}

}  // namespace adconfig
