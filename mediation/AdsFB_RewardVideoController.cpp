/*
 * Loads one Audience Network rewarded video at a time and tries further identifiers when a load
 * fails. The flags check1 and check2 select the identifier; LoadRewardedVideo clears them to begin
 * a new cycle, while loadrewardedvideo continues from their current state. A completed video calls
 * the manager's give_Reward, which also requests the next video.
 */
#include "mediation/AdsFB_RewardVideoController.h"

#include "adsdk/AdIDs.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/LogText.h"
#include "mediation/AdsMainManagerController.h"

namespace mediation {

using engine::Debug;
using ZelAdSdk::AdIDs;

void AdsFB_RewardVideoController::Awake() {
    instance = engine::Ref<AdsFB_RewardVideoController>(this);
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsFB_RewardVideoController::Start() {
    isLoaded = false;
    check1 = false;
    check2 = false;
    loadrewardedvideo();
}

void AdsFB_RewardVideoController::OnDestroy() {
    if (rewardedVideoAd) rewardedVideoAd->Dispose();
    rewardedVideoAd = nullptr;
}

void AdsFB_RewardVideoController::LoadRewardedVideo() {
    check1 = false;
    check2 = false;
    loadrewardedvideo();
}

void AdsFB_RewardVideoController::loadrewardedvideo() {
    if (rewardedVideoAd) rewardedVideoAd->Dispose();
    // Both flags clear selects FBVideoID_Custom, check1 alone selects FBVideoID, and both set
    // select FBVideoID_All.
    const auto& id = !check1 ? AdIDs::FBVideoID_Custom : !check2 ? AdIDs::FBVideoID : AdIDs::FBVideoID_All;
    interID = id.value_or("");
    rewardedVideoAd = services::AudienceNetworkFullScreenAd::CreateRewardedVideo(interID);
    rewardedVideoAd->Register(name());
    // The load callbacks test this reference, since an answer may come after the component is
    // destroyed.
    engine::Ref<AdsFB_RewardVideoController> self(this);
    rewardedVideoAd->DidLoad = [self] {
        Debug::Log("RewardedVideo ad loaded.");
        // Unlike the interstitial, the attempt is kept: a later direct load continues from it.
        if (self) self->isLoaded = true;
    };
    rewardedVideoAd->DidFailWithError = [self](const std::string& error) {
        Debug::Log("RewardedVideo ad failed to load with error: " + engine::LogText(error));
        if (!self) return;
        self->isLoaded = false;
        // Each failure sets the next flag and loads again at once. With both flags already set the
        // cycle ends, so one cycle makes at most three requests.
        if (!self->check1) {
            self->check1 = true;
            self->loadrewardedvideo();
        } else if (!self->check2) {
            self->check2 = true;
            self->loadrewardedvideo();
        }
    };
    rewardedVideoAd->WillLogImpression = [] { Debug::Log("RewardedVideo ad logged impression."); };
    rewardedVideoAd->DidClick = [] { Debug::Log("RewardedVideo ad clicked."); };
    // The reward goes straight to the manager and does not depend on this component's state.
    rewardedVideoAd->DidComplete = [] {
        if (auto* m = AdsMainManagerController::instance.get()) m->give_Reward();
        Debug::Log("RewardedVideo ad complete");
    };
    rewardedVideoAd->DidClose = [] { Debug::Log("RewardedVideo ad Close"); };
    rewardedVideoAd->LoadAd();
}

void AdsFB_RewardVideoController::ShowRewardedVideo() {
    // Without a loaded video the call starts a new cycle and shows nothing; the caller has to ask
    // again once the load is done.
    if (!isLoaded) {
        check1 = false;
        check2 = false;
        loadrewardedvideo();
        return;
    }
    if (rewardedVideoAd) rewardedVideoAd->Show();
    isLoaded = false;
}

}  // namespace mediation
