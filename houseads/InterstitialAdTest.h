// A developer test panel for Audience Network interstitials: load, show, and the ad's events in
// the status label and the log.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
namespace services::AudienceNetwork {
class InterstitialAd;
}

namespace houseads {

class InterstitialAdTest : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> statusLabel;
    bool isLoaded = false;
    bool didClose = false;

    void LoadInterstitial();
    void ShowInterstitial();
    void OnDestroy() override;

private:
    std::shared_ptr<services::AudienceNetwork::InterstitialAd> interstitialAd_;
};

}  // namespace houseads
