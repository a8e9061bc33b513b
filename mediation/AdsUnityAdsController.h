// Unity Ads adapter for interstitials (placement "video") and rewarded videos ("rewardedVideo");
// the show routines wait until their placement is ready.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "services/UnityAdsClient.h"

namespace mediation {

class AdsUnityAdsController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsUnityAdsController> instance;

    void Awake() override;
    void Start() override;

    bool is_unityadready() const;
    bool is_unityrewardvideo_Available() const;
    void show_interestAd();
    void ShowRewardedAd();
    engine::Routine ShowAdWhenReady();
    engine::Routine WaitForAd();
    void HandleInterstitialResult(services::UnityShowResult result);
    void HandleRewardResult(services::UnityShowResult result);
};

}  // namespace mediation
