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
    // Analytics event of a show by what the round-robin switch selects instead of the order: the
    // interstitial rotation, the fixed rewarded chains.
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
// Null for a name the table does not know.
const NetworkRow* FindNetwork(const std::string& name);

// What a fixed rewarded chain does at one network.
enum class ChainStep {
    Attempt,        // ready: show and end the chain; otherwise load, where the network loads
    Load,           // ask for a video and go on
    AttemptOrShow,  // as Attempt, but a miss calls show anyway: the SDK shows only a video it has
};
struct ChainLink {
    const char* name;  // a row of the table
    ChainStep step;
};

// The chain that the rewarded round-robin switch selects instead of the order.
const std::vector<ChainLink>& RewardedChain();
// The chain of the rewarded request that first drops the reward subscribers.
const std::vector<ChainLink>& RewardedResetChain();

// Bindings by network, for the steps that name a network directly.
AdNetworkAdapter& AdMobNetwork();
AdNetworkAdapter& AudienceNetwork();
AdNetworkAdapter& UnityAdsNetwork();
AdNetworkAdapter& ChartboostNetwork();
AdNetworkAdapter& IronSourceNetwork();
AdNetworkAdapter& AppLovinNetwork();
AdNetworkAdapter& StartAppNetwork();
AdNetworkAdapter& UnityBannerNetwork();

}  // namespace mediation
