// A developer test panel for Audience Network interstitials: load, show, and the ad's events in
// the status label and the log.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
namespace services {
class AudienceNetworkFullScreenAd;
}

namespace houseads {

class InterstitialAdTest : public engine::MonoBehaviour {
public:
    // The fixed test placement of the panel (two digit groups joined by "_").
    static inline std::string placementId = "1029384756_1928374650";

    engine::Ref<engine::Text> statusLabel;
    bool isLoaded = false;
    bool didClose = false;

    void LoadInterstitial();
    void ShowInterstitial();
    void OnDestroy() override;

private:
    void setStatus(const std::string& text);
    std::shared_ptr<services::AudienceNetworkFullScreenAd> interstitialAd_;
};

}  // namespace houseads
