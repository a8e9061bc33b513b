// The few calls house ads make into the mediation manager, the AdMob adapter and the ad call
// helper, gathered in one place. Each does nothing when its object is not in the run.
#pragma once

#include <string>

namespace houseads::detail {

// First network of the native order for a panel tag ("Loading", "Splash", "Panal").
std::string NativePriority(const std::string& tag);
void SetNativeBannerCheck(bool value);
void HideBanners();
// Tells the screens that a house ad closed, so they can ask for a banner again.
void RaiseCrossButton();
bool BigBannerShowing();
void SetBigBannerShowing(bool value);
void RequestBigBanner();
void RequestSmartBanner();
void HideBigBanner();
void ShowBigBanner();
bool PanelActivate();
void SetPanelActivate(bool value);

}  // namespace houseads::detail
