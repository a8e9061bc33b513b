// Checks a configuration document before it is published, against the same attribute rows the
// SDK reads, and reports every problem at once instead of stopping at the first.
#pragma once

#include <string>
#include <vector>

namespace adconfig {

enum class DocumentType { Local, Account, Online };

class ConfigValidator {
public:
    static std::vector<std::string> Validate(const std::string& xmlText, DocumentType type);
};

}  // namespace adconfig
