// Loads the text of a configuration document as XML: the whole text must be one well-formed
// document (one root element, no attribute given twice) before anything reads it.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "adsdk/ParseResult.h"

namespace ZelAdSdk {

struct ConfigDocument {
    // Fills `doc`; on error `doc` holds nothing the caller should use.
    static ParseResult Load(const std::string& text, pugi::xml_document& doc);
};

}  // namespace ZelAdSdk
