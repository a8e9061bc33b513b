// Unity Ads banner adapter (placement "banner"); reports its state through the manager's
// is_unitybanner flag.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mediation {

class UnityBanner : public engine::MonoBehaviour {
public:
    static inline engine::Ref<UnityBanner> BannerAds_ins;

    bool unitybannershow = false;

    void Start() override;

    void LoadBanner();
    void ShowUnityBanner();
    void HideBanner();
    engine::Routine ShowBannerWhenReady();
};

}  // namespace mediation
