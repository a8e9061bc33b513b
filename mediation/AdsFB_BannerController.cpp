/*
 * Creates, loads, shows and disposes of one Audience Network banner view. Its readiness lives in
 * the manager's is_facebookbaner flag, which the view's callbacks set and DestroyBanner clears.
 * LoadBanner replaces the view unconditionally, while loadbanner does so only when the flag is
 * false.
 */
#include "mediation/AdsFB_BannerController.h"

#include "adsdk/AdIDs.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/Screen.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/AdsManagerMainMenu.h"
#include "mediation/AdsUtils.h"

namespace mediation {

using engine::Debug;

namespace {
constexpr float kBannerHeight = 50.0f;
AdsMainManagerController* manager() { return AdsMainManagerController::instance.get(); }
}  // namespace

void AdsFB_BannerController::Awake() {
    instance = engine::Ref<AdsFB_BannerController>(this);
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsFB_BannerController::Start() {
    is_fb_bannershow = false;
    LoadBanner();
}

void AdsFB_BannerController::LoadBanner() {
    if (adView) adView->Dispose();
    adView = services::AudienceNetworkAdView::Create(ZelAdSdk::AdIDs::FBBannerID.value_or(""), kBannerHeight);
    adView->Register(name());
    adView->AdViewDidLoad = [] {
        Debug::Log("Ad view loaded.");
        if (auto* m = manager()) m->is_facebookbaner = true;
    };
    adView->AdViewDidFailWithError = [](const std::string& error) {
        // A failed load is not retried here. The cleared flag lets a later loadbanner start a new
        // request.
        if (auto* m = manager()) m->is_facebookbaner = false;
        Debug::Log("Ad view failed to load with error: " + engine::LogText(error));
    };
    adView->AdViewWillLogImpression = [] { Debug::Log("Ad view logged impression."); };
    adView->AdViewDidClick = [] {
        Debug::Log("Ad view clicked.");
        if (auto* admob = AdsManagerMainMenu::instance.get()) admob->hidebanner();
    };
    adView->LoadAd();
}

void AdsFB_BannerController::loadbanner() {
    auto* m = manager();
    if (m && m->is_facebookbaner) return;
    LoadBanner();
}

void AdsFB_BannerController::showBanner() {
    auto* m = manager();
    // Without a manager there is no readiness flag to consult, so nothing is shown.
    if (!m || !m->is_facebookbaner) return;
    Debug::Log("Showing facebook banner ad");
    is_fb_bannershow = true;
    if (!adView) return;
    // The view is placed by its top edge in dp: a screen height that converts to 640 dp puts the
    // bottom banner at 640 - 50 = 590.
    if (AdsUtils::BannerPos == "bottom")
        adView->Show(0,
                     services::AudienceNetworkUtility::ConvertPixelsToDp(static_cast<float>(engine::Screen::height)) -
                         kBannerHeight);
    else if (AdsUtils::BannerPos == "top")
        adView->Show(0, 0);
}

void AdsFB_BannerController::DestroyBanner() {
    auto* m = manager();
    if (!adView || !m || !m->is_facebookbaner) return;
    is_fb_bannershow = false;
    // The flag must be cleared along with the view. If it stayed true, the loadbanner call that
    // follows in the manager's hide_Banner would return without loading a replacement.
    m->is_facebookbaner = false;
    adView->Dispose();
    adView = nullptr;
}

}  // namespace mediation
