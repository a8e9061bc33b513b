// Runs one ad scenario: the ad manager blueprint with every adapter on the headless engine over
// the network stand-ins, driven by the scenario's steps, printing one JSON object per line: log
// lines, analytics events, stand-in calls, house-ad scene loads, raised events, and the manager's
// final state.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace adsim {

// Returns the process exit code: 0 when the scenario ran, 2 when it could not be read or a step
// is not understood (the reason goes to `err`).
int RunScenario(const std::filesystem::path& scenarioFile, std::ostream& out, std::ostream& err);

// Checks that every line of `expectedFile` appears in `output`, in order (other lines may come
// between). Returns 0, or 1 with the first missing line written to `err`.
int CheckExpected(const std::string& output, const std::filesystem::path& expectedFile, std::ostream& err);

// The operation names of the stand-in calls, for --help.
std::string OperationsHelp();

}  // namespace adsim
