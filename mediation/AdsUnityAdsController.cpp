/*
 * Shows Unity interstitials and rewarded videos through coroutines that poll a placement until it
 * is ready, then hand its content a result callback. Start initialises the client where it is
 * supported, and the show calls return at once while their routine waits. Results come back to two
 * handlers, of which the rewarded one passes a finished video on to the manager. The binding at
 * the end offers the same operations through the common adapter interface.
 */
#include "mediation/AdsUnityAdsController.h"

#include "adsdk/AdIDs.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/NetworkTable.h"

namespace mediation {

using engine::Debug;
using services::UnityAdsClient;
using services::UnityShowResult;

void AdsUnityAdsController::Awake() {
    // Sets the handle the binding uses; as long as it is null, the binding reports nothing ready
    // and ignores show requests.
    instance = engine::Ref<AdsUnityAdsController>(this);
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsUnityAdsController::Start() {
    // On an unsupported platform the client is left uninitialised, and nothing else is set up
    // here.
    if (!UnityAdsClient::IsSupported()) return;
    Debug::Log("******************initialize*********************");
    // The id is optional; a missing one is passed on as an empty string.
    UnityAdsClient::Initialize(ZelAdSdk::AdIDs::UnityAdID.value_or(""), false);
}

// The placement names here must match those in the two routines, or readiness would be reported
// for one placement while another is shown.
bool AdsUnityAdsController::is_unityadready() const { return UnityAdsClient::IsReady("video"); }
bool AdsUnityAdsController::is_unityrewardvideo_Available() const { return UnityAdsClient::IsReady("rewardedVideo"); }

void AdsUnityAdsController::show_interestAd() {
    Debug::Log("show unity interestitial");
    // Only starts the wait, so returning from this call does not mean that an ad is on screen.
    StartCoroutine(ShowAdWhenReady(), "ShowAdWhenReady");
}

void AdsUnityAdsController::ShowRewardedAd() { StartCoroutine(WaitForAd(), "WaitForAd"); }

// Checks at once and then about every quarter second: a placement that becomes ready after 0.6 s
// is noticed at around 0.75 s. There is no time limit, so the routine lives until the placement is
// ready or the coroutine is stopped.
engine::Routine AdsUnityAdsController::ShowAdWhenReady() {
    // Game time: a request made while the game is paused waits until time runs again.
    while (!UnityAdsClient::IsReady("video")) co_await engine::WaitForSeconds{0.25f};
    auto content = UnityAdsClient::GetPlacementContent("video");
    // Being ready does not guarantee content; without any, the routine ends and no result handler
    // runs.
    if (!content) co_return;
    // The result can come after this routine has ended, so the callback holds a handle it can test
    // instead of a bare this.
    engine::Ref<AdsUnityAdsController> self(this);
    content->Show([self](UnityShowResult r) {
        if (self) self->HandleInterstitialResult(r);
    });
}

// Works like ShowAdWhenReady but checks once per frame, so a rewarded video starts with less delay
// after it becomes ready.
engine::Routine AdsUnityAdsController::WaitForAd() {
    while (!UnityAdsClient::IsReady("rewardedVideo")) co_await engine::NextFrame{};
    auto content = UnityAdsClient::GetPlacementContent("rewardedVideo");
    if (!content) co_return;
    engine::Ref<AdsUnityAdsController> self(this);
    content->Show([self](UnityShowResult r) {
        if (self) self->HandleRewardResult(r);
    });
}

// Only logs; no outcome of an interstitial changes any state here.
void AdsUnityAdsController::HandleInterstitialResult(UnityShowResult result) {
    Debug::Log("HandleInterstitialResult");
    switch (result) {
        case UnityShowResult::Failed:
            Debug::Log("The unity ad failed to be shown.");
            break;
        case UnityShowResult::Skipped:
            Debug::Log("The unity ad was skipped before reaching the end.");
            break;
        case UnityShowResult::Finished:
            Debug::Log("The unity ad was successfully shown.");
            break;
    }
}

void AdsUnityAdsController::HandleRewardResult(UnityShowResult result) {
    Debug::Log("HandleRewardResult");
    switch (result) {
        case UnityShowResult::Failed:
            Debug::Log("The unity reward ad failed to be shown.");
            break;
        case UnityShowResult::Skipped:
            Debug::Log("The unity reward ad was skipped before reaching the end.");
            break;
        case UnityShowResult::Finished:
            Debug::Log("The unity reward ad was successfully shown.");
            // Finished is the one result that pays out; a failed or skipped video gives nothing.
            // Without a manager the reward is dropped.
            if (auto* m = AdsMainManagerController::instance.get()) m->give_Reward();
            break;
    }
}

}  // namespace mediation

namespace mediation {

namespace {
// Finds the controller on each call and answers "not ready" or does nothing when there is none. No
// load operation is overridden, because the controller has none: its routines just wait for the
// placement to become ready.
class UnityAdsBinding : public AdNetworkAdapter {
public:
    bool interstitialReady() override { return unity() && unity()->is_unityadready(); }
    void showInterstitial() override {
        if (auto* u = unity()) u->show_interestAd();
    }
    bool rewardedReady() override { return unity() && unity()->is_unityrewardvideo_Available(); }
    // The manager starts the routine itself rather than through ShowRewardedAd.
    void showRewarded() override {
        if (auto* u = unity()) u->StartCoroutine(u->WaitForAd(), "WaitForAd");
    }

private:
    static AdsUnityAdsController* unity() { return AdsUnityAdsController::instance.get(); }
};
}  // namespace

AdNetworkAdapter& UnityAdsNetwork() {
    static UnityAdsBinding binding;
    return binding;
}

}  // namespace mediation
