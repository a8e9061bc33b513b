// Outcome of reading a configuration document: empty error when it was applied to the end.
#pragma once

#include <string>

namespace ZelAdSdk {

struct ParseResult {
    std::string error;
    bool ok() const { return error.empty(); }
};

}  // namespace ZelAdSdk
