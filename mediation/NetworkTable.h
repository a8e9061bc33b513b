// The configuration's network names and what the manager does with each: the adapter binding and
// the exact log lines and analytics events of every show attempt, per role. A new network is its
// adapter pair plus its rows here.
#pragma once

#include <string>
#include <vector>

#include "mediation/AdNetworkAdapter.h"

namespace mediation {

// One show attempt's texts; null means "no line" / "no event".
struct AttemptTexts {
    const char* dispatcherLog = nullptr;  // written by the name dispatcher before the attempt
    const char* firstLog = nullptr;       // written by the attempt before its readiness test
    const char* notReadyLog = nullptr;
    const char* readyLog = nullptr;
    const char* event = nullptr;  // analytics event of a show
    const char* roundRobinEvent = nullptr;
    bool loadsWhenNotReady = true;  // false: a miss asks for no load
    bool skipsReadyTest = false;    // shows without asking (the StartApp splash)
};

struct NetworkRow {
    const char* name;  // as the configuration's orders spell it
    AdNetworkAdapter& (*adapter)();
    const AttemptTexts* interstitial;  // null: not an interstitial name
    const AttemptTexts* rewarded;
    const AttemptTexts* banner;
};

// Rows in the order the dispatchers compare the names.
const std::vector<NetworkRow>& NetworkTable();
const NetworkRow* FindNetwork(const std::string& name);

// Bindings by network, for the fixed chains and rotations that name networks directly.
AdNetworkAdapter& AdMobNetwork();
AdNetworkAdapter& AudienceNetwork();
AdNetworkAdapter& UnityAdsNetwork();
AdNetworkAdapter& ChartboostNetwork();
AdNetworkAdapter& IronSourceNetwork();
AdNetworkAdapter& AppLovinNetwork();
AdNetworkAdapter& StartAppNetwork();
AdNetworkAdapter& UnityBannerNetwork();

}  // namespace mediation
