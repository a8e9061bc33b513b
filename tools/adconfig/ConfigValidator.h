// Checks a configuration document before it is published, against the same attribute rows the
// SDK reads, and reports every problem at once instead of stopping at the first: each distinct
// problem once, with how often it occurs, and never more than a bounded number of lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace adconfig {

enum class DocumentType { Local, Account, Online };

class ConfigValidator {
public:
    static std::vector<std::string> Validate(const std::string& xmlText, DocumentType type);
    // The type a file's name gives it as the app ships it (UserDetails.xml, account.xml, online.xml).
    static std::optional<DocumentType> TypeOfFile(const std::string& path);
};

}  // namespace adconfig
