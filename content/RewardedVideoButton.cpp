/*
 * Polls the ad manager every frame, sets the button and caption to match, and requests a video at
 * limited intervals while none is ready.
 */
#include "content/RewardedVideoButton.h"

#include "engine/core/Time.h"
#include "mediation/AdsMainManagerController.h"

namespace content {

bool RewardedVideoButton::VideoReady() {
    auto* manager = mediation::AdsMainManagerController::instance.get();
    return manager && manager->rewardedVideoReady();
}

void RewardedVideoButton::OnEnable() {
    // Far enough in the past that the first refresh without a video requests one at once.
    lastLoadAt_ = -1e9;
    refresh();
}

void RewardedVideoButton::Update() { refresh(); }

void RewardedVideoButton::refresh() {
    const bool ready = VideoReady();
    if (button) button->interactable = ready;
    if (caption) caption->text = ready ? readyCaption : kNoVideo;
    if (ready) return;
    const double now = engine::Time::realtimeSinceStartup;
    if (now - lastLoadAt_ < kReloadSeconds) return;
    lastLoadAt_ = now;
    if (auto* manager = mediation::AdsMainManagerController::instance.get()) manager->Request_RewardedVideoAd();
}

}  // namespace content
