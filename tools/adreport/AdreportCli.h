// adreport: reads impression journals of one or many devices and prints, per placement and
// network, requests, fills, shows, fill rate, show rate, median time to fill and capped
// requests; then a suggested network order per placement. With --base DOC -o FILE it writes DOC
// with only its order attributes replaced by the suggestions, to FILE (never over DOC itself).
#pragma once

#include <iosfwd>

namespace adreport {

struct AdreportCli {
    // Exit status: 0 done, 1 an unreadable journal or document, or a result the document
    // validator refuses; 2 a usage error.
    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace adreport
