// Stand-in for the Flurry analytics client: a session started with an API key and named events.
// Nothing leaves the machine; every call goes to the service journal as "flurry".
#pragma once

#include <string>

namespace services {

class Flurry {
public:
    static void Init(const std::string& apiKey);
    static void LogEvent(const std::string& eventName);
};

}  // namespace services
