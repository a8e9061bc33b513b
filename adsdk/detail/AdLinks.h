// The calls the start-up scene and the menus make into the mediation manager, its adapters and
// the house ads, in one place: each names the operation it stands for. Before the ad manager
// exists (or once its object is gone) a call does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Resources.h"
#include "engine/math/Vector3.h"

namespace ZelAdSdk::links {

// Mediation manager and call sites.
void ShowAd(const std::string& placement);  // showAd of AdCalling
void LoadBanner();                          // Load_Banner_Ad
void HideBanner();                          // hide_Banner
bool NativeBannerUp();                      // is_nativebanercheck
// Adds a handler to the mediation manager's crossbtn event; the id removes it.
std::uint64_t SubscribeCrossButton(std::function<void()> handler);
void UnsubscribeCrossButton(std::uint64_t id);
void HideBigBannerHelper();  // HideBigBanner of AdCallingHelper
void HideAdmobBigBanner();   // hide_Big_banner, when the large banner view exists
void HideAdmobBanner();      // hidebanner
void SetBigBannerShowing(bool showing);
void RequestSmartBanner();  // request_smart_banner
void SetFbIdSelector(int selector);
void LoadSplashAd();  // Load_Splash_Ad
// Interstitial pre-loads: AdMob, Audience Network, Chartboost, ironSource, AppLovin, StartApp.
void CacheInterstitials();
// The blueprint of the ad manager object (mediation manager and every adapter); null when none.
engine::BlueprintRef AdManagerBlueprint();

// House ads.
void SetNativeStart(bool value);             // native_Start of NativeAdTest
bool NativeLoaded();                         // NativeLoaded of NativeAdTest
void DisableNativePanel();                   // the disable step of native_ins
void SetFullScreenLoadingScene(bool value);  // isLoadingScene of FullInster_ImageController
bool FirstFullScreenAvailable();             // is_firstAvailable of the picture saver

}  // namespace ZelAdSdk::links
