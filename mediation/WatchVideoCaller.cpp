/*
 * Pays coins for watched videos: the total is read once at the start, a press subscribes and asks
 * for a video, and the completion event adds the reward, stores the new total and then tells the
 * listener.
 */
#include "mediation/WatchVideoCaller.h"

#include "engine/core/platform/PlayerPrefs.h"
#include "mediation/AdsMainManagerController.h"

namespace mediation {

namespace {
constexpr const char* kTotalKey = "TotalEarning";
}

void WatchVideoCaller::Start() { rewardamount = engine::PlayerPrefs::GetInt(kTotalKey, rewardamount); }

void WatchVideoCaller::showvideo() {
    // Runs before the new subscription, so two presses followed by one completed video pay 100
    // coins, not 200.
    AdsMainManagerController::removeall_rewardevent();
    engine::Ref<WatchVideoCaller> self(this);
    AdsMainManagerController::videocomplete.Subscribe([self](const void* sender, const EventArgs& args) {
        // The reference tests false once the button is destroyed, so a video that ends after its
        // screen has gone pays nothing here.
        if (self) self->increasetext(sender, args);
    });
    if (auto* m = AdsMainManagerController::instance.get()) m->loadReward_VideoAd();
}

void WatchVideoCaller::increasetext(const void*, const EventArgs&) {
    rewardamount += kReward;
    engine::PlayerPrefs::SetInt(kTotalKey, rewardamount);
    if (rewarded) rewarded(kReward);
}

}  // namespace mediation
