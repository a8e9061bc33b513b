/*
 * Finds attribute values in "IDs" start tags by scanning the document's bytes, without building an
 * XML tree, so that an edit can leave the surrounding text alone. eachIdsAttribute walks the tags
 * and hands each attribute to a callback as a name and a pair of offsets. Value copies the text
 * between the offsets, and Replace splices new text in there. The offsets refer to the unedited
 * document and hold only as long as that string is unchanged.
 */
#include "tools/adreport/DocumentOrders.h"

#include <cctype>
#include <functional>
#include <vector>

namespace adreport {

namespace {

// The value is the half-open range [begin, end). In `<IDs a="x"/>` attribute a has begin 8 and end
// 9; an empty value has begin equal to end.
struct AttributeValue {
    std::string name;
    std::size_t begin;  // first byte of the value, after the quote
    std::size_t end;    // the closing quote
};

bool startsWith(const std::string& text, std::size_t at, std::string_view prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

// The attributes of the start tag whose '<' is at `at`; `tagEnd` is set past its '>'.
std::vector<AttributeValue> attributesOfTag(const std::string& text, std::size_t at, std::size_t& tagEnd) {
    std::vector<AttributeValue> found;
    std::size_t i = at + 1;
    // Steps over the tag's name, so the loop below starts at the first attribute or at the tag's
    // end.
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '>' && text[i] != '/')
        ++i;
    while (i < text.size() && text[i] != '>') {
        if (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == '/') {
            ++i;
            continue;
        }
        const std::size_t nameBegin = i;
        while (i < text.size() && text[i] != '=' && text[i] != '>' &&
               !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        std::string name = text.substr(nameBegin, i - nameBegin);
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // A name without '=' is dropped; `i` already stands on the next character to examine.
        if (i >= text.size() || text[i] != '=') continue;
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) continue;
        const char quote = text[i++];
        const std::size_t valueBegin = i;
        while (i < text.size() && text[i] != quote) ++i;
        // Without a closing quote the value runs to the end of the text, and so does the tag.
        found.push_back({std::move(name), valueBegin, i});
        if (i < text.size()) ++i;
    }
    tagEnd = i < text.size() ? i + 1 : i;
    return found;
}

// Calls `visit` for every attribute of every "IDs" start tag, outside comments and CDATA.
void eachIdsAttribute(const std::string& text, const std::function<void(const AttributeValue&)>& visit) {
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        if (startsWith(text, i, "<!--")) {
            const std::size_t close = text.find("-->", i + 4);
            i = close == std::string::npos ? text.size() : close + 3;
        } else if (startsWith(text, i, "<![CDATA[")) {
            const std::size_t close = text.find("]]>", i + 9);
            i = close == std::string::npos ? text.size() : close + 3;
        } else if (startsWith(text, i, "<IDs") && i + 4 < text.size() &&
                   (std::isspace(static_cast<unsigned char>(text[i + 4])) || text[i + 4] == '>' ||
                    text[i + 4] == '/')) {
            std::size_t tagEnd = i;
            for (const AttributeValue& attribute : attributesOfTag(text, i, tagEnd)) visit(attribute);
            // Resumes behind the whole tag, so a '<' inside one of its quoted values is not taken
            // for another tag.
            i = tagEnd;
        } else {
            ++i;
        }
    }
}

}  // namespace

std::optional<std::string> DocumentOrders::Value(const std::string& document, std::string_view attribute) {
    std::optional<std::string> value;
    eachIdsAttribute(document, [&](const AttributeValue& a) {
        if (!value && a.name == attribute) value = document.substr(a.begin, a.end - a.begin);
    });
    return value;
}

std::string DocumentOrders::Replace(const std::string& document, const std::map<std::string, std::string>& values) {
    std::vector<std::pair<AttributeValue, std::string>> edits;
    eachIdsAttribute(document, [&](const AttributeValue& a) {
        if (auto it = values.find(a.name); it != values.end()) edits.emplace_back(a, it->second);
    });
    std::string out;
    std::size_t copied = 0;
    // The edits come in document order without overlap, so one forward pass is enough: copy up to
    // the value, add the new one, go on from the old closing quote.
    for (const auto& [attribute, value] : edits) {
        out.append(document, copied, attribute.begin - copied);
        out += value;
        copied = attribute.end;
    }
    out.append(document, copied, std::string::npos);
    return out;
}

}  // namespace adreport
