#include "adsdk/detail/AdLinks.h"

namespace ZelAdSdk::links {

void ShowAd(const std::string&) {}
void LoadBanner() {}
void HideBanner() {}
bool NativeBannerUp() { return false; }
int SubscribeCrossButton(std::function<void()>) { return 0; }
void UnsubscribeCrossButton(int) {}
void HideBigBannerHelper() {}
void HideAdmobBigBanner() {}
void HideAdmobBanner() {}
void SetBigBannerShowing(bool) {}
void RequestSmartBanner() {}
void SetFbIdSelector(int) {}
void LoadSplashAd() {}
void CacheInterstitials() {}
engine::BlueprintRef AdManagerBlueprint() { return nullptr; }

void SetNativeStart(bool) {}
bool NativeLoaded() { return false; }
void DisableNativePanel() {}
void SetFullScreenLoadingScene(bool) {}
bool FirstFullScreenAvailable() { return false; }

}  // namespace ZelAdSdk::links
