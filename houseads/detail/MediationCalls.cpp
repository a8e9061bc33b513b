/*
 * Forwards house-ad requests to the mediation objects and reads or writes their shared flags. The
 * instance is fetched again at each call and never kept, so a manager that appears or goes away
 * between calls is handled. RaiseCrossButton and the accessors for BigBannerShowing and
 * PanelActivate use static members, so they work without any instance.
 */
#include "houseads/detail/MediationCalls.h"

#include "mediation/AdCallingHelper.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/AdsManagerMainMenu.h"

namespace houseads::detail {

namespace {
using mediation::AdCallingHelper;
using mediation::AdsMainManagerController;
using mediation::AdsManagerMainMenu;
}  // namespace

// Without the ad manager object in the run no network comes first, and the panel shows nothing.
std::string NativePriority(const std::string& tag) {
    AdsMainManagerController* manager = AdsMainManagerController::instance.get();
    // The empty result stands for a missing manager, so callers must accept it as well as a
    // network name.
    return manager ? manager->Get_Native_Priority(tag) : "";
}

void SetNativeBannerCheck(bool value) {
    if (AdsMainManagerController* manager = AdsMainManagerController::instance.get())
        manager->is_nativebanercheck = value;
}

void HideBanners() {
    if (AdsMainManagerController* manager = AdsMainManagerController::instance.get()) manager->hide_Banner();
}

void RaiseCrossButton() { AdsMainManagerController::raise_fullinster_crossbtn_Event(); }

bool BigBannerShowing() { return AdsManagerMainMenu::IsBigBannerShowing; }
void SetBigBannerShowing(bool value) { AdsManagerMainMenu::IsBigBannerShowing = value; }

void RequestBigBanner() {
    if (AdsManagerMainMenu* admob = AdsManagerMainMenu::instance.get()) admob->request_Big_banner();
}
void RequestSmartBanner() {
    if (AdsManagerMainMenu* admob = AdsManagerMainMenu::instance.get()) admob->request_smart_banner();
}
// This wrapper doesn't write the BigBannerShowing flag itself; SetBigBannerShowing is the separate
// call for that.
void HideBigBanner() {
    if (AdsManagerMainMenu* admob = AdsManagerMainMenu::instance.get()) admob->hide_Big_banner();
}
void ShowBigBanner() {
    if (AdsManagerMainMenu* admob = AdsManagerMainMenu::instance.get()) admob->show_Big_banner();
}

bool PanelActivate() { return AdCallingHelper::PanelActivate; }
void SetPanelActivate(bool value) { AdCallingHelper::PanelActivate = value; }

}  // namespace houseads::detail
