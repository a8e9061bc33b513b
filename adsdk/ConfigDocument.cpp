/*
 * Parses the text with pugixml, then walks the resulting tree for two things that parser lets
 * through: several root elements and repeated attribute names. The first problem found becomes the
 * error text, and an empty result means the document may be read.
 */
#include "adsdk/ConfigDocument.h"

#include <string_view>
#include <unordered_set>

namespace ZelAdSdk {

namespace {

pugi::xml_node nextElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

// What the XML reader accepts but a well-formed document may not hold.
std::string wellFormednessFault(const pugi::xml_document& doc) {
    int roots = 0;
    for (pugi::xml_node child : doc.children())
        if (child.type() == pugi::node_element) ++roots;
    // Zero roots need no test here, since the parser itself reports a missing document element.
    if (roots > 1) return "more than one root element";
    std::unordered_set<std::string_view> names;
    // Iterative depth-first walk: documents may nest deeply.
    for (pugi::xml_node node = doc.document_element(); node;) {
        names.clear();
        for (pugi::xml_attribute a : node.attributes()) {
            if (!names.insert(a.name()).second)
                return "attribute \"" + std::string(a.name()) + "\" given twice on element <" + node.name() + ">";
        }
        pugi::xml_node next = nextElement(node.first_child());
        // Without a child element, climbs to the nearest ancestor with a later sibling. In
        // <a><b/><c/></a>, b leads to c; from c the climb passes a, reaches the document and ends
        // the walk.
        for (pugi::xml_node up = node; !next && up && up != doc; up = up.parent())
            next = nextElement(up.next_sibling());
        node = next;
    }
    return {};
}

}  // namespace

ParseResult ConfigDocument::Load(const std::string& text, pugi::xml_document& doc) {
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        return {"not well-formed XML: " + std::string(parsed.description()) + " at offset " +
                std::to_string(parsed.offset)};
    }
    if (std::string fault = wellFormednessFault(doc); !fault.empty()) return {"not well-formed XML: " + fault};
    return {};
}

}  // namespace ZelAdSdk
