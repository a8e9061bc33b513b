// The document preparation console: asks for a pass phrase and a text, prints the text
// enciphered and that result deciphered again, and waits for a last line before it ends.
#pragma once

#include <iostream>

namespace adconfig {

class Program {
public:
    // `hidePassPhrase`: the terminal does not echo the pass phrase while it is typed.
    static int Main(std::istream& in, std::ostream& out, std::ostream& err, bool hidePassPhrase);
};

}  // namespace adconfig
