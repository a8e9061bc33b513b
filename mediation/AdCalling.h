// The placement entry point every screen uses to ask for an interstitial by name ("exit",
// "selection", "gp"); the request is delayed by the configured ad delay in AdCallingHelper.
#pragma once

#include <string>

namespace mediation {

class AdCalling {
public:
    // Returns at once; the interstitial is requested after the ad delay, in real time.
    static void showAd(const std::string& placement);
};

}  // namespace mediation
