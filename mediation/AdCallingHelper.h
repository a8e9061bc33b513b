// Delays placement requests by the configured ad delay (AdIDs::AdDelayValue, decimal seconds) in
// real time, so a request made while the fight is paused still runs out; and hides the AdMob big
// banner for the native panel. A request falling due while a full-screen ad is up waits for it to
// close, so only one is ever on screen.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mediation {

class AdCallingHelper : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdCallingHelper> AdCallingHelper_ins;
    // A native ad panel has been opened over the AdMob big banner.
    static inline bool PanelActivate = false;

    // A network's full-screen ad or a house ad is on screen now.
    static bool FullScreenAdUp();

    void Start() override;

    void ShowAd(const std::string& placement);
    void HideBigBanner();
    engine::Routine AdCalled(std::string placement);
};

}  // namespace mediation
