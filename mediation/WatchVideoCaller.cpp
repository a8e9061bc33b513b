/*
 * Connects a button press to the manager's shared reward event, which outlives this component.
 */
#include "mediation/WatchVideoCaller.h"

#include "engine/core/platform/PlayerPrefs.h"
#include "mediation/AdsMainManagerController.h"

namespace mediation {

void WatchVideoCaller::showvideo() {
    // Clears every subscriber first; otherwise two presses would pay 200 for one video.
    AdsMainManagerController::removeall_rewardevent();
    // A checked reference, so a reward arriving after this object is destroyed is ignored.
    engine::Ref<WatchVideoCaller> self(this);
    AdsMainManagerController::videocomplete.Subscribe([self](const void* sender, const EventArgs& args) {
        if (self) self->increasetext(sender, args);
    });
    if (auto* m = AdsMainManagerController::instance.get()) m->loadReward_VideoAd();
}

void WatchVideoCaller::increasetext(const void*, const EventArgs&) {
    rewardamount += 100;
    engine::PlayerPrefs::SetInt("TotalEarning", rewardamount);
}

}  // namespace mediation
