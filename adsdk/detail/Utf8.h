// UTF-8 well-formedness check for deciphered documents.
#pragma once

#include <string_view>

namespace ZelAdSdk::detail {

// Rejects stray continuation bytes, truncated sequences, overlong forms, surrogates and code
// points above U+10FFFF.
bool isValidUtf8(std::string_view text);

}  // namespace ZelAdSdk::detail
