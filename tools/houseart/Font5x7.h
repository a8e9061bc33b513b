// A 5 x 7 pixel capital font for the titles on the house-ad pictures (no font files needed).
#pragma once

#include <array>
#include <string_view>

namespace houseart {

// Rows top to bottom, '#' set; unknown characters draw as blanks.
inline std::array<std::string_view, 7> Glyph(char c) {
    // Matching is on the exact character, with cases for the capitals A to Z and '!', so 'a', a
    // digit or a space reaches the default. The rows are views of string literals, which live as
    // long as the program, so the returned array may be kept or copied. Canvas::text reads seven
    // rows of five columns without a check, so a row shorter than five characters would be read
    // past its end.
    switch (c) {
        case 'A':
            return {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"};
        case 'B':
            return {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "};
        case 'C':
            return {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"};
        case 'D':
            return {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "};
        case 'E':
            return {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"};
        case 'F':
            return {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "};
        case 'G':
            return {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"};
        case 'H':
            return {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"};
        case 'I':
            return {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"};
        case 'J':
            return {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "};
        case 'K':
            return {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"};
        case 'L':
            return {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"};
        case 'M':
            return {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"};
        case 'N':
            return {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"};
        case 'O':
            return {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "};
        case 'P':
            return {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "};
        case 'Q':
            return {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"};
        case 'R':
            return {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"};
        case 'S':
            return {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "};
        case 'T':
            return {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "};
        case 'U':
            return {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "};
        case 'V':
            return {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "};
        case 'W':
            // The rows of 'M' in reverse order, so a change to one letter's shape needs the same
            // change in the other to keep the pair matching.
            return {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"};
        case 'X':
            return {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"};
        case 'Y':
            return {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "};
        case 'Z':
            return {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"};
        // The one mark besides the letters. The "FREE!" label on the full-screen picture needs it;
        // without this case its last place would stay empty.
        case '!':
            return {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "};
        default:
            // Five spaces rather than empty views keep the caller's column reads in range. The
            // caller still moves on by a full place, so the space in "TAG TEAM" is as wide as a
            // letter.
            return {"     ", "     ", "     ", "     ", "     ", "     ", "     "};
    }
}

}  // namespace houseart
