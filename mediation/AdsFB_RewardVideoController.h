// Audience Network rewarded-video adapter: up to three identifiers per load cycle (custom, plain,
// all); a completed video pays the reward through the manager.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "services/AudienceNetworkClient.h"

namespace mediation {

class AdsFB_RewardVideoController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsFB_RewardVideoController> instance;

    std::shared_ptr<services::AudienceNetworkFullScreenAd> rewardedVideoAd;
    bool isLoaded = false;
    bool check1 = false;
    bool check2 = false;
    std::string interID;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadRewardedVideo();
    void loadrewardedvideo();
    void ShowRewardedVideo();
};

}  // namespace mediation
