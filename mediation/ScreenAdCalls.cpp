/*
 * Passes each request from the screens on to the mediation manager, the AdMob adapter, the ad call
 * helper or one network's client. It keeps no state of its own: objects are looked up through
 * their static instance on every call and tested before use. The crossbtn event and the
 * PanelActivate and IsBigBannerShowing flags are static members, so those calls work with no
 * object in the scene.
 */
#include "mediation/ScreenAdCalls.h"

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

namespace mediation::screen {

namespace {
// The pointer is borrowed for a single call. Fetch it again each time instead of storing it, since
// the object can be destroyed between two calls.
AdsMainManagerController* Manager() { return AdsMainManagerController::instance.get(); }
AdsManagerMainMenu* AdMob() { return AdsManagerMainMenu::instance.get(); }
}  // namespace

void ShowAd(const std::string& placement) { AdCalling::showAd(placement); }

void LoadBanner() {
    if (auto* m = Manager()) m->Load_Banner_Ad();
}

void HideBanner() {
    if (auto* m = Manager()) m->hide_Banner();
}

bool NativeBannerUp() {
    auto* m = Manager();
    // With no manager the answer is false, which the cross-button listeners take as leave to ask
    // for a banner.
    return m && m->is_nativebanercheck;
}

void SetNativeBannerCheck(bool value) {
    if (auto* m = Manager()) m->is_nativebanercheck = value;
}

// Without the ad manager object in the run no network comes first, and the panel shows nothing.
std::string NativePriority(const std::string& tag) {
    auto* m = Manager();
    return m ? m->Get_Native_Priority(tag) : "";
}

void LoadSplashAd() {
    if (auto* m = Manager()) m->Load_Splash_Ad();
}

std::uint64_t SubscribeCrossButton(std::function<void()> handler) {
    // The event holds its own copy of the handler, and the wrapper drops the sender and arguments.
    // The event is static and outlives any screen, so a handler that captures a screen must be
    // unsubscribed by its id before that screen goes.
    return AdsMainManagerController::crossbtn.Subscribe(
        [handler = std::move(handler)](const void*, const EventArgs&) { handler(); });
}

void UnsubscribeCrossButton(std::uint64_t id) { AdsMainManagerController::crossbtn.Unsubscribe(id); }

void RaiseCrossButton() { AdsMainManagerController::raise_fullinster_crossbtn_Event(); }

// Each adapter is tested by itself, so a missing one skips only its own network. The ironSource
// and AppLovin requests go through static client calls and are made even when no adapter object
// exists.
void CacheInterstitials() {
    if (auto* admob = AdMob()) admob->request_interestitial();
    if (auto* fb = AdsFBInterstitialController::instance.get()) fb->LoadInterstitial();
    if (auto* chartboost = AdsChartboostController::instance.get()) chartboost->casheinstertital();
    services::IronSourceClient::loadInterstitial();
    services::AppLovinClient::PreloadInterstitial();
    if (auto* startapp = AdsStartappAdController::instance.get()) startapp->request_interstad();
}

void SetFbIdSelector(int selector) {
    // The selector is written straight into the adapter. A value given while there is no adapter
    // is not remembered for later.
    if (auto* fb = AdsFBInterstitialController::instance.get()) fb->fb_idSelector = selector;
}

engine::BlueprintRef AdManagerBlueprint() {
    // Registration comes before the lookup, so that the load by name has a blueprint to find.
    RegisterAdManagerBlueprint();
    return engine::Resources::LoadBlueprint(kAdManagerBlueprint);
}

void HideBigBannerHelper() {
    if (auto* helper = AdCallingHelper::AdCallingHelper_ins.get()) helper->HideBigBanner();
}

bool PanelActivate() { return AdCallingHelper::PanelActivate; }
void SetPanelActivate(bool value) { AdCallingHelper::PanelActivate = value; }

bool BigBannerShowing() { return AdsManagerMainMenu::IsBigBannerShowing; }
// Sets the flag alone; no banner is shown or hidden by it.
void SetBigBannerShowing(bool showing) { AdsManagerMainMenu::IsBigBannerShowing = showing; }

void RequestBigBanner() {
    if (auto* admob = AdMob()) admob->request_Big_banner();
}

void RequestSmartBanner() {
    if (auto* admob = AdMob()) admob->request_smart_banner();
}

void ShowBigBanner() {
    if (auto* admob = AdMob()) admob->show_Big_banner();
}

void HideBigBanner() {
    if (auto* admob = AdMob()) admob->hide_Big_banner();
}

void HideAdmobBigBanner() {
    if (auto* admob = AdMob(); admob && AdsManagerMainMenu::big_bannerView) admob->hide_Big_banner();
}

void HideAdmobBanner() {
    if (auto* admob = AdMob()) admob->hidebanner();
}

}  // namespace mediation::screen
