// Outside text made fit for one log line: nothing in it can end the line or drive a terminal, and
// long texts are cut without splitting a character.
#include <gtest/gtest.h>

#include "engine/core/platform/LogText.h"

using engine::LogText;

TEST(LogText, controlCharactersAndBadBytesBecomeEscapesAndLongTextsAreCut) {
    struct Case {
        std::string in;
        std::size_t max;
        std::string out;
    };
    std::vector<Case> cases = {
        {"WWW Ok!: <IDs/>", 256, "WWW Ok!: <IDs/>"},
        {"a\nZEL SDK::forged line\r\n", 256, "a\\nZEL SDK::forged line\\r\\n"},
        {"\x1b[31mred\x1b[0m\t\x7f", 256, "\\x1b[31mred\\x1b[0m\\t\\x7f"},
        {"C:\\n is not a newline", 256, "C:\\\\n is not a newline"},
        {"caf\xc3\xa9 \xe6\x97\xa5", 256, "caf\xc3\xa9 \xe6\x97\xa5"},  // UTF-8 kept
        {"\xc2\x9b"
         "2J \xe2\x80\xa8",
         256, "\\u009b2J \\u2028"},                                               // C1 CSI, line separator
        {"\xc0\xaf \xed\xa0\x80 \xff", 256, "\\xc0\\xaf \\xed\\xa0\\x80 \\xff"},  // overlong, surrogate, junk
        {"abcdef", 3, "abc..."},
        {"ab\xc3\xa9z", 3, "ab..."},  // the cut never splits a character
        {std::string(1 << 20, 'x'), 10, "xxxxxxxxxx..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        std::string got = LogText(c.in, c.max);
        EXPECT_EQ(got, c.out);
        EXPECT_EQ(got.find_first_of("\n\r\x1b"), std::string::npos);
    }
}
