// Audience Network banner adapter: one 50-point banner view for FBBannerID, shown at the
// configured banner position; reports loads through the manager's is_facebookbaner flag.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "services/AudienceNetworkClient.h"

namespace mediation {

class AdsFB_BannerController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsFB_BannerController> instance;

    bool is_fb_bannershow = false;
    std::shared_ptr<services::AudienceNetworkAdView> adView;

    void Awake() override;
    void Start() override;

    void LoadBanner();
    void loadbanner();
    void showBanner();
    void DestroyBanner();
};

}  // namespace mediation
