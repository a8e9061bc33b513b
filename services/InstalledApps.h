// Stand-in for the Android package manager's "is this package installed" query. The installed
// packages of a run come from a setting (a comma-separated list); every query is journalled as
// "packages" together with its answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

class InstalledApps {
public:
    static void SetInstalled(std::vector<std::string> packageNames);
    // "com.a.one,com.b.two": names are trimmed, empty ones dropped.
    static void SetInstalledFromSetting(std::string_view commaSeparated);
    static const std::vector<std::string>& Installed();

    // The package information query: true when the package is installed.
    static bool GetPackageInfo(const std::string& packageName, int flags = 0);
};

}  // namespace services
