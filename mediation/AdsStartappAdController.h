// StartApp adapter: full-page interstitials and rewarded videos (which show themselves when they
// arrive); every operation does nothing while AD_DisableStartApp is set.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "services/StartAppClient.h"

namespace mediation {

class AdsStartappAdController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsStartappAdController> instance;

    std::shared_ptr<services::StartAppAdEventListener> adEventListener;
    std::shared_ptr<services::StartAppAdEventListener> adEventListenervideo;
    std::shared_ptr<services::StartAppVideoListener> videoListener;
    std::shared_ptr<services::StartAppDisplayListener> adDisplayListener;
    bool is_interstAvailable = false;
    bool is_videoAvailble = false;
    bool is_videocomplete = false;

    void Awake() override;
    void Start() override;

    void request_interstad();
    void show_interestitialad();
    void request_rewardvideoad();
    void show_rewardad();
};

}  // namespace mediation
