// Audience Network interstitial adapter: three identifier families (normal, exit, panel, chosen by
// fb_idSelector) and, within a load cycle, up to three identifiers (custom, plain, all) after
// failures. The manager reads isLoaded and drives the cycle through check1/check2.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "services/AudienceNetworkClient.h"

namespace mediation {

class AdsFBInterstitialController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsFBInterstitialController> instance;

    std::shared_ptr<services::AudienceNetworkFullScreenAd> interstitialAd;
    bool isLoaded = false;
    bool check1 = false;
    bool check2 = false;
    // 0 normal (and any other value), 1 exit, 2 panel.
    std::int32_t fb_idSelector = 0;
    std::string interID;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadInterstitial();
    void loadinterstitial();
    void ShowInterstitial();
};

}  // namespace mediation
