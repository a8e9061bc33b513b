// Placeholder until the mediation manager's classes are in the tree: every call is a no-op and
// the native priority is "fb". Not the finished wiring.
#include "houseads/detail/MediationCalls.h"

namespace houseads::detail {

namespace {
bool bigBannerShowing = false;
bool panelActivate = false;
}  // namespace

std::string NativePriority(const std::string&) { return "fb"; }
void SetNativeBannerCheck(bool) {}
void HideBanners() {}
void RaiseCrossButton() {}
bool BigBannerShowing() { return bigBannerShowing; }
void SetBigBannerShowing(bool value) { bigBannerShowing = value; }
void RequestBigBanner() {}
void RequestSmartBanner() {}
void HideBigBanner() {}
void ShowBigBanner() {}
bool PanelActivate() { return panelActivate; }
void SetPanelActivate(bool value) { panelActivate = value; }

}  // namespace houseads::detail
