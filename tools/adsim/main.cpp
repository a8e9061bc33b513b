// adsim: runs an ad scenario (documents, network fill, steps) over the network stand-ins and
// prints what the mediation did, one JSON object per line (see tools/README.md).
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "engine/sdl/SdlBackEnds.h"
#include "tools/adsim/AdSimulator.h"

int main(int argc, char** argv) {
    CLI::App app{"Runs the ad manager over the network stand-ins for one scenario file"};
    app.footer(adsim::OperationsHelp());
    std::string scenario, expect;
    app.add_option("SCENARIO", scenario, "Scenario file (JSON)")->required();
    app.add_option("--expect", expect,
                   "File of output lines that must all appear, in this order; exits 1 when one does not");
    CLI11_PARSE(app, argc, argv);
    // Pictures decode as they do in the game.
    engine::sdl::UseSdlImageCodec();
    if (expect.empty()) return adsim::RunScenario(scenario, std::cout, std::cerr);
    std::ostringstream out;
    const int rc = adsim::RunScenario(scenario, out, std::cerr);
    std::cout << out.str();
    if (rc != 0) return rc;
    return adsim::CheckExpected(out.str(), expect, std::cerr);
}
