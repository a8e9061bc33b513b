/*
 * Runs the Unity banner through asynchronous client calls and reports the outcome in the manager's
 * is_unitybanner flag. A load error clears the flag, and only the callback of a completed show
 * sets it. The adapter binding at the end keeps no state: it forwards to the component that Start
 * registers in BannerAds_ins.
 */
#include "mediation/UnityBanner.h"

#include "adsdk/AdIDs.h"
#include "engine/core/Debug.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/NetworkTable.h"
#include "services/UnityAdsClient.h"

namespace mediation {

using engine::Debug;
using services::UnityBannerClient;

void UnityBanner::Start() {
    unitybannershow = false;
    BannerAds_ins = engine::Ref<UnityBanner>(this);
    UnityBannerClient::Initialize(ZelAdSdk::AdIDs::UnityAdID.value_or(""));
}

void UnityBanner::LoadBanner() {
    UnityBannerClient::Load(
        "banner", [] { Debug::Log("unityBannerLoad"); },
        [](const std::string&) {
            Debug::Log("unityBannerLoad error");
            // The manager is looked up when the callback runs, not when the load is requested,
            // because it may be gone by then.
            if (auto* m = AdsMainManagerController::instance.get()) m->is_unitybanner = false;
        });
}

void UnityBanner::ShowUnityBanner() {
    unitybannershow = true;
    StartCoroutine(ShowBannerWhenReady(), "ShowBannerWhenReady");
}

void UnityBanner::HideBanner() {
    unitybannershow = false;
    UnityBannerClient::Hide();
}

// Checks twice a second, with no limit on the wait, so a show may be requested before the load has
// finished.
engine::Routine UnityBanner::ShowBannerWhenReady() {
    while (!UnityBannerClient::IsReady("banner")) co_await engine::WaitForSeconds{0.5f};
    UnityBannerClient::Show(
        "banner",
        [] {
            Debug::Log("unityBannerShow");
            if (auto* m = AdsMainManagerController::instance.get()) m->is_unitybanner = true;
        },
        [] { Debug::Log("unityBannerhide"); });
}

}  // namespace mediation

namespace mediation {

namespace {
class UnityBannerBinding : public AdNetworkAdapter {
public:
    // Reads the flag, so it is false until a show has succeeded, and false without a manager.
    bool bannerReady() override {
        auto* m = AdsMainManagerController::instance.get();
        return m && m->is_unitybanner;
    }
    // Does nothing until a UnityBanner has started.
    void loadBanner() override {
        if (auto* b = UnityBanner::BannerAds_ins.get()) b->LoadBanner();
    }
    void showBanner() override {
        if (auto* b = UnityBanner::BannerAds_ins.get()) b->ShowUnityBanner();
    }
};
}  // namespace

AdNetworkAdapter& UnityBannerNetwork() {
    static UnityBannerBinding binding;
    return binding;
}

}  // namespace mediation
