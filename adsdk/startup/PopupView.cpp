/*
 * Shows the start-up native dialog and, once it is answered, moves on to the next start-up ad. The
 * dialog's answer comes through a listener held while the view is enabled, and after a short delay
 * cross chooses between the house ad scene, StartApp and the native panel. The view shares
 * Time::timeScale and the static flags of Corvixlocal with the start-up scene, so a path that
 * pauses the game needs another that resumes it.
 */
#include "adsdk/startup/PopupView.h"

#include "adsdk/AdIDs.h"
#include "adsdk/AnalyticsEvent.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/startup/Corvixlocal.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "houseads/ScreenHouseAdCalls.h"
#include "menus/NativeDialog.h"
#include "services/NativeDialogPlugin.h"

namespace menus {

using ZelAdSdk::CorvixAds;
using ZelAdSdk::Corvixlocal;

namespace {
constexpr int kHouseFullScreenScene = 3;
}

void PopupView::OnEnable() {
    engine::Debug::Log("Native Enabled");
    completionListener_ =
        services::NativeDialogPlugin::onComplete.AddListener([this](int state) { OnDialogPopupComplete(state); });
}

void PopupView::OnDisable() {
    // The listener captures this view, so it must not stay registered once the view is disabled.
    services::NativeDialogPlugin::onComplete.RemoveListener(completionListener_);
    completionListener_ = 0;
}

void PopupView::Start() {
    PopupView_ins = this;
    engine::Debug::Log("Native Start");
}

void PopupView::OnDialogPopUp() {
    const std::string title = ZelAdSdk::AdIDs::NativeTitle.value_or("");
    const std::string message =
        ZelAdSdk::AdIDs::NativeBodyText.value_or("") + " " + ZelAdSdk::AdIDs::NativeGameName.value_or("");
    NativeDialog dialog(title, message, "Ok", "Cancel");
    dialog.urlString = "https://play.google.com/store/apps/details?id=" + ZelAdSdk::AdIDs::NativeURL.value_or("");
    dialog.init();
}

void PopupView::OnDialogPopupComplete(int state) {
    if (state == services::NativeDialogPlugin::OK) {
        engine::Debug::Log("OK button pressed");
    } else if (state == services::NativeDialogPlugin::Cancel) {
        engine::Debug::Log("Cancel button pressed");
    } else {
        // An unknown state changes nothing: the panels stay and the time scale is left alone.
        return;
    }
    if (Corvixlocal* startup = Corvixlocal::Corvixlocal_ins.get()) {
        if (startup->NativePopup) startup->NativePopup->SetActive(false);
        if (startup->panelhomead) startup->panelhomead->SetActive(false);
    }
    // OK and Cancel both resume the game here, undoing the pause set by loadstart_upads.
    engine::Time::timeScale = 1.0f;
    Invoke("cross", 1.0f, [this] { cross(); });
}

void PopupView::cross() {
    if (CorvixAds::AD_FullScreenHomeFlag && houseads::screen::FirstFullScreenAvailable()) {
        engine::Time::timeScale = 1.0f;
        // Takes back the permit that FullAd tests, so the house ad is not opened twice.
        Corvixlocal::admanagercreated = false;
        houseads::screen::SetFullScreenLoadingScene(true);
        FullScreenAd();
        engine::Time::timeScale = 0.0f;
        return;
    }
    engine::Time::timeScale = 1.0f;
    Corvixlocal* startup = Corvixlocal::Corvixlocal_ins.get();
    if (!startup) return;
    if (!CorvixAds::AD_DisableStartApp) {
        startup->ShowStartApp();
    } else {
        startup->laodfbantivead();
    }
}

void PopupView::crossShow() {
    Invoke("cross", 2.0f, [this] { cross(); });
}

void PopupView::FullScreenAd() {
    ZelAdSdk::AnalyticsEvent::Send("ADShow fullscreen");
    // Additive loading keeps the start-up scene, and this view with it, alive beneath the ad.
    engine::SceneManager::LoadScene(kHouseFullScreenScene, engine::LoadSceneMode::Additive);
}

void PopupView::HomeAd() {
    FullScreenAd();
    engine::Debug::Log(" homead true");
    engine::Time::timeScale = 0.0f;
}

void PopupView::OnImageClick() {
    engine::Application::OpenURL("market://details?id=" + ZelAdSdk::AdIDs::NativeURL.value_or(""));
}

void PopupView::OnCrossClick() {
    // Lets loadstart_upads run once more.
    Corvixlocal::fourthcheck = true;
    engine::Time::timeScale = 1.0f;
}

}  // namespace menus
