// Stand-in for the Facebook SDK's app events: initialisation with a completion callback, app
// activation and named events with an optional value and parameters. Initialisation completes
// at once (there is no server to wait for). Every call goes to the service journal as "facebook".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services {

class FacebookAppEvents {
public:
    // The application identifier list; the SDK initialises with its first entry.
    static inline std::vector<std::string> AppIds;

    static bool IsInitialized();
    static void Init(std::function<void()> onInitComplete = {});
    static void ActivateApp();
    static void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum = std::nullopt,
                            const std::map<std::string, std::string>& parameters = {});
};

}  // namespace services
