// What the floors above the mediation manager (house ads, menus, the start-up scene) ask of it,
// its adapters and the ad call helper, in one place: each names the operation it stands for.
// Before the ad manager object exists (or once it is gone) a call does nothing and a question
// answers false or empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Resources.h"

namespace mediation::screen {

// Mediation manager and call sites.
void ShowAd(const std::string& placement);  // showAd of AdCalling
void LoadBanner();                          // Load_Banner_Ad
void HideBanner();                          // hide_Banner
bool NativeBannerUp();                      // is_nativebanercheck
void SetNativeBannerCheck(bool value);
// First network of the native order for a panel tag ("Loading", "Splash", "Panal").
std::string NativePriority(const std::string& tag);
void LoadSplashAd();  // Load_Splash_Ad
// Adds a handler to the mediation manager's crossbtn event; the id removes it.
std::uint64_t SubscribeCrossButton(std::function<void()> handler);
void UnsubscribeCrossButton(std::uint64_t id);
// Tells the screens that a house ad closed, so they can ask for a banner again.
void RaiseCrossButton();
// Interstitial pre-loads: AdMob, Audience Network, Chartboost, ironSource, AppLovin, StartApp.
void CacheInterstitials();
void SetFbIdSelector(int selector);
// The blueprint of the ad manager object (mediation manager and every adapter); null when none.
engine::BlueprintRef AdManagerBlueprint();

// The ad call helper.
void HideBigBannerHelper();  // HideBigBanner of AdCallingHelper
bool PanelActivate();
void SetPanelActivate(bool value);

// The AdMob adapter's banners.
bool BigBannerShowing();
void SetBigBannerShowing(bool showing);
void RequestBigBanner();    // request_Big_banner
void RequestSmartBanner();  // request_smart_banner
void ShowBigBanner();       // show_Big_banner
void HideBigBanner();       // hide_Big_banner
void HideAdmobBigBanner();  // hide_Big_banner, only when the large banner view exists
void HideAdmobBanner();     // hidebanner

}  // namespace mediation::screen
