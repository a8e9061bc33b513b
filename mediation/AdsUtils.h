// Banner position settings of the run: "bottom"/"top" for the normal, smart, Audience Network and
// AppLovin banners, "left"/"right" for the AdMob big banner. Copied to class level at start. From
// then on the screens keep the banners' band clear (Screen::bannerBands): a full-width banner's
// height at the banner edge, so no banner covers the HUD, the pads or the names.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mediation {

class AdsUtils : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsUtils> instance;
    static inline std::string BannerPos = "bottom";
    static inline std::string BigBannerPos = "left";

    std::string BannerPosvalue = "bottom";
    std::string BigBannerPosvalue = "left";

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The band the banners of BannerPos take on the current screen.
    static void ReserveBannerBand();
};

}  // namespace mediation
