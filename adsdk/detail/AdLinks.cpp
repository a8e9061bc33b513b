/*
 * Turns plain function calls into calls on the mediation, house-ad and network client classes, so
 * a caller needs none of their headers. Functions that need a live object fetch it through the
 * class's static reference and test it for null on each call. The others work on static members
 * and take effect without an object. No state is kept here: flags, views and handlers belong to
 * the classes behind the calls.
 */
#include "adsdk/detail/AdLinks.h"

#include "engine/core/Resources.h"
#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/FullInster_ImageController.h"
#include "houseads/NativeAdTest.h"
#include "mediation/AdCalling.h"
#include "mediation/AdCallingHelper.h"
#include "mediation/AdManagerBlueprint.h"
#include "mediation/AdsChartboostController.h"
#include "mediation/AdsFBInterstitialController.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/AdsManagerMainMenu.h"
#include "mediation/AdsStartappAdController.h"
#include "services/AppLovinClient.h"
#include "services/IronSourceClient.h"

namespace ZelAdSdk::links {

namespace {
// Fetched anew for each call instead of being stored, so no pointer is held here after the object
// is gone.
mediation::AdsMainManagerController* Manager() { return mediation::AdsMainManagerController::instance.get(); }
mediation::AdsManagerMainMenu* AdMob() { return mediation::AdsManagerMainMenu::instance.get(); }
}  // namespace

void ShowAd(const std::string& placement) { mediation::AdCalling::showAd(placement); }

void LoadBanner() {
    if (auto* m = Manager()) m->Load_Banner_Ad();
}

void HideBanner() {
    if (auto* m = Manager()) m->hide_Banner();
}

bool NativeBannerUp() {
    // Without a manager the answer is false, the same as when the manager reports no native
    // banner.
    auto* m = Manager();
    return m && m->is_nativebanercheck;
}

std::uint64_t SubscribeCrossButton(std::function<void()> handler) {
    // crossbtn belongs to the class, not to an object, so subscribing works before a manager
    // exists. The wrapper drops the sender and the event arguments and owns the handler; what the
    // handler captures by reference must live until the id is unsubscribed.
    return mediation::AdsMainManagerController::crossbtn.Subscribe(
        [handler = std::move(handler)](const void*, const mediation::EventArgs&) { handler(); });
}

void UnsubscribeCrossButton(std::uint64_t id) { mediation::AdsMainManagerController::crossbtn.Unsubscribe(id); }

void HideBigBannerHelper() {
    if (auto* helper = mediation::AdCallingHelper::AdCallingHelper_ins.get()) helper->HideBigBanner();
}

void HideAdmobBigBanner() {
    // The view is a static member, separate from the controller object, so both are tested: the
    // controller can exist while there is no large banner to hide.
    if (auto* admob = AdMob(); admob && mediation::AdsManagerMainMenu::big_bannerView) admob->hide_Big_banner();
}

void HideAdmobBanner() {
    if (auto* admob = AdMob()) admob->hidebanner();
}

void SetBigBannerShowing(bool showing) { mediation::AdsManagerMainMenu::IsBigBannerShowing = showing; }

void RequestSmartBanner() {
    if (auto* admob = AdMob()) admob->request_smart_banner();
}

void SetFbIdSelector(int selector) {
    if (auto* fb = mediation::AdsFBInterstitialController::instance.get()) fb->fb_idSelector = selector;
}

void LoadSplashAd() {
    if (auto* m = Manager()) m->Load_Splash_Ad();
}

void CacheInterstitials() {
    // Each network is asked independently, so a missing controller skips that network alone. The
    // ironSource and AppLovin calls are static and run even when no ad manager exists.
    if (auto* admob = AdMob()) admob->request_interestitial();
    if (auto* fb = mediation::AdsFBInterstitialController::instance.get()) fb->LoadInterstitial();
    if (auto* chartboost = mediation::AdsChartboostController::instance.get()) chartboost->casheinstertital();
    services::IronSourceClient::loadInterstitial();
    services::AppLovinClient::PreloadInterstitial();
    if (auto* startapp = mediation::AdsStartappAdController::instance.get()) startapp->request_interstad();
}

engine::BlueprintRef AdManagerBlueprint() {
    // Registration must precede the load under the same name; it runs on every call, so it has to
    // tolerate repetition.
    mediation::RegisterAdManagerBlueprint();
    return engine::Resources::LoadBlueprint(mediation::kAdManagerBlueprint);
}

void SetNativeStart(bool value) { houseads::NativeAdTest::native_Start = value; }
bool NativeLoaded() { return houseads::NativeAdTest::NativeLoaded; }
void DisableNativePanel() {
    // Calls the disable step directly; this function does not switch off the panel's object
    // itself.
    if (houseads::NativeAdTest* panel = houseads::NativeAdTest::native_ins.get()) panel->OnDisable();
}
void SetFullScreenLoadingScene(bool value) { houseads::FullInster_ImageController::isLoadingScene = value; }
bool FirstFullScreenAvailable() { return houseads::FuLLInster_ImageSaver::is_firstAvailable(); }

}  // namespace ZelAdSdk::links
