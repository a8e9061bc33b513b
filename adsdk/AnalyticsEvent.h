// A named analytics event: a Facebook app event of value 1 when that SDK is up, then always a
// Flurry event of the same name.
#pragma once

#include <string>

namespace ZelAdSdk {

struct AnalyticsEvent {
    static void Send(const std::string& name);
};

}  // namespace ZelAdSdk
