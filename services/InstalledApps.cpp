/*
 * Keeps one list of package names for the whole process and answers queries by exact,
 * case-sensitive match. Either setter replaces the whole list instead of adding to it.
 */
#include "services/InstalledApps.h"

#include <algorithm>

#include "services/ServiceJournal.h"

namespace services {

namespace {
std::vector<std::string>& installed() {
    static std::vector<std::string> names;
    return names;
}

// Returns a view into the argument, so the result lives no longer than the text behind it. Blank
// text gives an empty view.
std::string_view trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

void InstalledApps::SetInstalled(std::vector<std::string> packageNames) { installed() = std::move(packageNames); }

void InstalledApps::SetInstalledFromSetting(std::string_view commaSeparated) {
    std::vector<std::string> names;
    while (true) {
        const auto comma = commaSeparated.find(',');
        const auto name = trim(commaSeparated.substr(0, comma));
        if (!name.empty()) names.emplace_back(name);
        // Must come before remove_prefix: npos + 1 wraps to 0, so the last name would be read
        // again without end. "a, ,b" gives the pieces "a", " " and "b", and the blank one is
        // dropped.
        if (comma == std::string_view::npos) break;
        commaSeparated.remove_prefix(comma + 1);
    }
    SetInstalled(std::move(names));
}

const std::vector<std::string>& InstalledApps::Installed() { return installed(); }

bool InstalledApps::GetPackageInfo(const std::string& packageName, int flags) {
    const auto& names = installed();
    const bool found = std::find(names.begin(), names.end(), packageName) != names.end();
    ServiceJournal::Record("packages", "GetPackageInfo",
                           {{"name", packageName}, {"flags", flags}, {"installed", found}});
    return found;
}

}  // namespace services
