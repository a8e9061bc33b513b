// Chartboost adapter at the default location: cached interstitials and rewarded videos; a
// completed rewarded video pays the reward through the manager.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mediation {

class AdsChartboostController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsChartboostController> instance;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    bool is_Chartboost_interestAvailable() const;
    bool is_Chartboost_VideoAvailable() const;
    void casheinstertital();
    void cacherewardedvideo();
    void showinstertitial();
    void showrewardedvideo();
    void didCompleteRewardedVideo(const std::string& location, int reward);

private:
    int completedToken_ = 0;
};

}  // namespace mediation
