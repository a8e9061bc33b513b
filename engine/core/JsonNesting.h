// How deep a JSON text nests, told before it is parsed: outside text (records, journals) deeper
// than its format can be is refused without handing it to a parser that recurses per level.
#pragma once

#include <string_view>

namespace engine {

// True when brackets and braces outside strings nest deeper than `limit`.
inline bool JsonNestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace engine
