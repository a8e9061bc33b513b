#include "adsdk/detail/AdLinks.h"

#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/FullInster_ImageController.h"
#include "houseads/NativeAdTest.h"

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

void SetNativeStart(bool value) { houseads::NativeAdTest::native_Start = value; }
bool NativeLoaded() { return houseads::NativeAdTest::NativeLoaded; }
void DisableNativePanel() {
    if (houseads::NativeAdTest* panel = houseads::NativeAdTest::native_ins.get()) panel->OnDisable();
}
void SetFullScreenLoadingScene(bool value) { houseads::FullInster_ImageController::isLoadingScene = value; }
bool FirstFullScreenAvailable() { return houseads::FuLLInster_ImageSaver::is_firstAvailable(); }

}  // namespace ZelAdSdk::links
