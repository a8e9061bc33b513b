// The command line of adconfig: no arguments runs the preparation console; "encrypt" and
// "decrypt" filter standard input to standard output; "inspect" shows the records documents
// produce; "validate" lists every problem of a document before it is published.
#pragma once

#include <iostream>

namespace adconfig {

class AdconfigCli {
public:
    static int Run(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);
};

}  // namespace adconfig
