// Outside text (addresses, server answers, document values, file names) made fit for one log
// line: no byte of it can start a new line, move the cursor or change a terminal's colours.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Control characters (C0, DEL, C1), the Unicode line and paragraph separators and bytes that are
// not valid UTF-8 become escapes ("\n", "\t", "\x1b", "\u2028"); a backslash becomes "\\", so an
// escape in the text cannot pass for one of ours. Valid UTF-8 otherwise stays as it is. Only the
// first `maxBytes` bytes of the text are shown, followed by "..." when it was longer.
std::string LogText(std::string_view text, std::size_t maxBytes = 256);

}  // namespace engine
