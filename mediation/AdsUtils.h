// Banner position settings of the run: "bottom"/"top" for the normal, smart, Audience Network and
// AppLovin banners, "left"/"right" for the AdMob big banner. Copied to class level at start.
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
};

}  // namespace mediation
