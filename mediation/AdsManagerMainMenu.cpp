/*
 * Loads and shows AdMob ads and tells the mediation code which of them are ready. A request
 * creates a view, attaches its callbacks and starts a load; the callbacks then update a readiness
 * flag, which the banner and interstitial show methods check before acting. The views are static,
 * while the readiness flags belong to the component that Awake publishes as the static instance.
 * AdMobBinding looks that instance up on its calls, so until Awake has run it reports nothing
 * ready and its requests go nowhere. Start makes the first requests for the rewarded video, the
 * interstitial and the normal banner.
 */
#include "mediation/AdsManagerMainMenu.h"

#include "adsdk/AdIDs.h"
#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/LogText.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/AdsUtils.h"
#include "mediation/HouseAdCalls.h"
#include "mediation/ImpressionJournal.h"
#include "mediation/NetworkTable.h"

namespace mediation {

using engine::Debug;
using services::AdMobBannerView;
using services::AdMobPosition;
using services::AdMobSize;
using ZelAdSdk::AdIDs;
using ZelAdSdk::CorvixAds;

namespace {

// An unset unit ID becomes an empty string, so the Create and LoadAd calls get a plain string in
// either case.
std::string id(const ZelAdSdk::OptionalText& t) { return t.value_or(""); }

// Null while no manager instance exists; callers test the result before using it.
AdsMainManagerController* manager() { return AdsMainManagerController::instance.get(); }

// Normal and smart banners follow BannerPos, the big banner BigBannerPos; other values have no
// view, so a request with them creates none.
std::optional<AdMobPosition> bannerPosition() {
    if (AdsUtils::BannerPos == "bottom") return AdMobPosition::Bottom;
    if (AdsUtils::BannerPos == "top") return AdMobPosition::Top;
    return std::nullopt;
}
std::optional<AdMobPosition> bigBannerPosition() {
    // Both sides map to the top corners: "left" gives TopLeft and "right" gives TopRight.
    if (AdsUtils::BigBannerPos == "left") return AdMobPosition::TopLeft;
    if (AdsUtils::BigBannerPos == "right") return AdMobPosition::TopRight;
    return std::nullopt;
}

// The lambdas keep the two pointers, not copies of the text, and run long after this call returns.
// Pass string literals or other text that lives as long as the view.
void attachCommonLogs(AdMobBannerView& view, const char* closed, const char* left) {
    view.OnAdClosed = [closed] { Debug::Log(closed); };
    view.OnAdLeftApplication = [left] { Debug::Log(left); };
}

}  // namespace

// Publishes the component for AdMobBinding and keeps its object alive across scene loads, so the
// flags and the callbacks' Ref stay usable when the scene changes.
void AdsManagerMainMenu::Awake() {
    instance = engine::Ref<AdsManagerMainMenu>(this);
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsManagerMainMenu::Start() {
    // The readiness flags are cleared before the requests below, because a set flag makes the
    // matching request return without loading.
    is_admobban_show = false;
    check_interestitialAdmob = false;
    check_VideoAdmob = false;
    request_rewardvideo();
    // With both flags set the first interstitial request uses the normal unit, AdmobInterID, and a
    // failed load has no further unit to move on to.
    check1 = true;
    check2 = true;
    Request_AdmobInterestitial();
    request_normal_banner();
}

// Doubles as a show call: once a banner has loaded, a further request shows it and loads nothing.
// Before that, a request replaces the current view, even one whose load is still running.
void AdsManagerMainMenu::request_normal_banner() {
    if (!CorvixAds::AdmobFill) return;
    if (checknormalbanner) {
        show_normal_banner();
        return;
    }
    Debug::Log("request to normal banner");
    if (nml_bannerView) nml_bannerView->Destroy();
    nml_bannerView = nullptr;
    auto pos = bannerPosition();
    // The old view is already gone here, so an unknown position leaves nml_bannerView null, and
    // the show and hide methods then skip it.
    if (!pos) return;
    nml_bannerView = AdMobBannerView::Create(id(AdIDs::AdmobNormalBannerID), AdMobSize::Banner, *pos);
    // The callbacks run after this method has returned, so they hold a Ref and test it before
    // touching members.
    engine::Ref<AdsManagerMainMenu> self(this);
    nml_bannerView->OnAdLoaded = [self] {
        Debug::Log("HandleAdLoaded event received.");
        if (!self) return;
        self->checknormalbanner = true;
        // AdMobBinding::bannerReady() reads this flag on the manager, not checknormalbanner, so
        // the load callbacks must keep the two in step.
        if (auto* m = manager()) m->is_admobbaner = true;
        // The loaded view would otherwise appear by itself.
        if (!self->is_admobban_show) self->hide_normal_banner();
    };
    nml_bannerView->OnAdFailedToLoad = [self](const std::string& message) {
        Debug::Log("HandleFailedToReceiveAd event received with message: " + engine::LogText(message));
        if (!self) return;
        self->checknormalbanner = false;
        if (auto* m = manager()) m->is_admobbaner = false;
        // Hiding also clears is_admobban_show, so bannerShowing() does not go on reporting a
        // banner that failed to load.
        self->hide_normal_banner();
    };
    attachCommonLogs(*nml_bannerView, "HandleAdClosed event received", "HandleAdLeftApplication event received");
    nml_bannerView->LoadAd();
}

// A show that comes before the load has finished is dropped, not remembered: is_admobban_show
// stays false and OnAdLoaded then hides the new banner. The caller has to show or request it again
// once it is ready.
void AdsManagerMainMenu::show_normal_banner() {
    if (!CorvixAds::AdmobFill || !checknormalbanner) return;
    is_admobban_show = true;
    if (nml_bannerView) nml_bannerView->Show();
}

// Leaves checknormalbanner set, so a hidden banner can be shown again without another load.
void AdsManagerMainMenu::hide_normal_banner() {
    if (!CorvixAds::AdmobFill) return;
    is_admobban_show = false;
    if (nml_bannerView) nml_bannerView->Hide();
}

void AdsManagerMainMenu::request_smart_banner() {
    if (!CorvixAds::AdmobFill) return;
    // Screens ask for the smart banner themselves, outside the banner order.
    ImpressionJournal::NoteRequest("banner", "admob", services::AdKind::Banner, checksmartbanner);
    // A banner that is already loaded is simply shown again; otherwise a fresh view is built and
    // the flag is raised by its load callback.
    if (checksmartbanner) {
        showsmartbanner();
        return;
    }
    Debug::Log("request to smart banner");
    if (bannerView) bannerView->Destroy();
    bannerView = nullptr;
    auto pos = bannerPosition();
    if (!pos) return;
    bannerView = AdMobBannerView::Create(id(AdIDs::AdmobBannerID), AdMobSize::SmartBanner, *pos);
    engine::Ref<AdsManagerMainMenu> self(this);
    bannerView->OnAdLoaded = [self] {
        Debug::Log("HandleAdLoaded event received.");
        // Unlike the normal banner, this one is not hidden on loading: the request itself came
        // from a screen that wants it, and the view appears by itself.
        if (self) self->checksmartbanner = true;
    };
    bannerView->OnAdFailedToLoad = [](const std::string& message) {
        Debug::Log("HandleFailedToReceiveAd event received with message: " + engine::LogText(message));
    };
    attachCommonLogs(*bannerView, "HandleAdClosed event received", "HandleAdLeftApplication event received");
    bannerView->LoadAd();
}

void AdsManagerMainMenu::showsmartbanner() {
    if (!CorvixAds::AdmobFill || !checksmartbanner) return;
    if (bannerView) bannerView->Show();
}

// Only the view is hidden. checksmartbanner keeps its value, so showsmartbanner() can bring a
// loaded banner back.
void AdsManagerMainMenu::hidebanner() {
    if (!CorvixAds::AdmobFill || !bannerView) return;
    bannerView->Hide();
}

void AdsManagerMainMenu::request_Big_banner() {
    if (!CorvixAds::AdmobFill) return;
    // Recorded before the load starts, so that OnAdLoaded can tell whether hide_Big_banner() was
    // called in the meantime.
    bigBannerWanted = true;
    // The last argument is the readiness flag as it stood when the request came in, so this call
    // has to precede any new load.
    ImpressionJournal::NoteRequest("bigbanner", "admob", services::AdKind::Banner, checkbigbanner);
    if (checkbigbanner) {
        show_Big_banner();
        return;
    }
    Debug::Log("request to big banner");
    if (big_bannerView) big_bannerView->Destroy();
    big_bannerView = nullptr;
    auto pos = bigBannerPosition();
    if (!pos) return;
    big_bannerView = AdMobBannerView::Create(id(AdIDs::AdmobBigBannerID), AdMobSize::MediumRectangle, *pos);
    engine::Ref<AdsManagerMainMenu> self(this);
    big_bannerView->OnAdLoaded = [self] {
        Debug::Log("BigHandleAdLoaded event received.");
        if (!self) return;
        self->checkbigbanner = true;
        // The panel that asked has closed while the banner loaded: it goes with the panel.
        if (!bigBannerWanted) {
            if (big_bannerView) big_bannerView->Hide();
            return;
        }
        // On a first request the flag is raised only now, when the banner really appears;
        // show_Big_banner() raises it by itself.
        IsBigBannerShowing = true;
        // The big banner now on screen replaces the others.
        if (auto* m = manager()) m->hide_Banner();
    };
    big_bannerView->OnAdFailedToLoad = [self](const std::string& message) {
        Debug::Log("BigHandleFailedToReceiveAd event received with message: " + engine::LogText(message));
        if (!self) return;
        self->checkbigbanner = false;
        // Passes the failure on to the house ads. checkbigbanner is cleared first, so code called
        // from there already sees the big banner as not loaded.
        HouseAdCalls::BigBannerFailed(*self);
    };
    attachCommonLogs(*big_bannerView, "BigHandleAdClosed event received", "BigHandleAdLeftApplication event received");
    big_bannerView->LoadAd();
}

void AdsManagerMainMenu::show_Big_banner() {
    // Both flags are set before the readiness check on purpose: if the banner is still loading,
    // OnAdLoaded finds bigBannerWanted true and leaves the view on screen when it arrives.
    IsBigBannerShowing = true;
    bigBannerWanted = true;
    if (!checkbigbanner) return;
    if (auto* m = manager()) m->hide_Banner();
    if (big_bannerView) big_bannerView->Show();
}

// Works without checking AdmobFill, so a big banner can be taken down even after the switch has
// gone off. Clearing bigBannerWanted also covers a banner that is still loading: its OnAdLoaded
// will hide it.
void AdsManagerMainMenu::hide_Big_banner() {
    Debug::Log("hide big banner");
    bigBannerWanted = false;
    if (big_bannerView) big_bannerView->Hide();
}

// Loads one interstitial from the unit that check1 and check2 select. It returns early when one is
// ready, since going on would destroy that loaded ad.
void AdsManagerMainMenu::Request_AdmobInterestitial() {
    if (!CorvixAds::AdmobFill || check_interestitialAdmob) return;
    if (InterstitialView) InterstitialView->Destroy();
    std::string unit;
    if (!check1)
        unit = id(AdIDs::AdmobInter_CustomID);
    else if (!check2)
        unit = id(AdIDs::AdmobInter_HighID);
    else
        unit = id(AdIDs::AdmobInterID);
    InterstitialView = services::AdMobInterstitial::Create(unit);
    engine::Ref<AdsManagerMainMenu> self(this);
    InterstitialView->OnAdClosed = [] { Debug::Log("Interstitial_HandleAdClosed event received"); };
    // Steps down the units, one per failure. From check1 and check2 both false, the custom unit
    // fails and check1 becomes true, which selects the high unit; that fails and check2 becomes
    // true, which selects the normal unit. If that fails too, both flags are set and the retries
    // end.
    InterstitialView->OnAdFailedToLoad = [self](const std::string&) {
        if (!self) return;
        self->check_interestitialAdmob = false;
        if (!self->check1) {
            self->check1 = true;
            self->Request_AdmobInterestitial();
        } else if (!self->check2) {
            self->check2 = true;
            self->Request_AdmobInterestitial();
        }
    };
    InterstitialView->OnAdLoaded = [self] {
        if (self) self->check_interestitialAdmob = true;
        Debug::Log("Interstitial_HandleAdLoaded event received.");
    };
    InterstitialView->OnAdOpening = [self] {
        // An ad that opens is used up; clearing the flag lets the next request through the early
        // return at the top.
        if (self) self->check_interestitialAdmob = false;
        Debug::Log("Interestital_HandleAdClosing event received");
    };
    InterstitialView->OnAdLeavingApplication = [] {
        Debug::Log("Interstitial_HandleAdLeftApplication event received");
    };
    InterstitialView->LoadAd();
}

// Skips the custom and high units and asks for the normal one directly.
void AdsManagerMainMenu::request_interestitial() {
    check1 = true;
    check2 = true;
    Request_AdmobInterestitial();
}

void AdsManagerMainMenu::show_interestitial() {
    Debug::Log("show Admob interestitial");
    if (!check_interestitialAdmob) return;
    if (InterstitialView) InterstitialView->Show();
    // Must be cleared before the request below, which does nothing while the flag is set. The
    // follow-up load starts on the normal unit.
    check_interestitialAdmob = false;
    check1 = true;
    check2 = true;
    Request_AdmobInterestitial();
}

void AdsManagerMainMenu::request_rewardvideo() {
    if (!CorvixAds::AdmobFill || check_VideoAdmob) return;
    rewardBasedVideo = services::AdMobRewardBasedVideo::Instance();
    // The handlers are attached once per component and before its first LoadAd, so the result of
    // that load already finds them; later requests only start another load.
    if (!rewardHandlersAttached_) {
        rewardHandlersAttached_ = true;
        engine::Ref<AdsManagerMainMenu> self(this);
        rewardBasedVideo->OnAdLoaded = [self] {
            if (self) self->check_VideoAdmob = true;
            Debug::Log("onvideo load");
        };
        rewardBasedVideo->OnAdFailedToLoad = [self](const std::string&) {
            if (self) self->check_VideoAdmob = false;
            Debug::Log("onvideo failedtoload");
        };
        rewardBasedVideo->OnAdOpening = [] { Debug::Log("onvideo adopened"); };
        rewardBasedVideo->OnAdRewarded = [] {
            Debug::Log("onvideo give reward");
            // The reward is given on the SDK's rewarded event, not when the video opens or is
            // shown.
            if (auto* m = manager()) m->give_Reward();
        };
    }
    rewardBasedVideo->LoadAd(id(AdIDs::AdmobVideoID));
}

// Asks the SDK itself whether a video is loaded instead of trusting check_VideoAdmob. The flag is
// cleared after showing so that the next request_rewardvideo() loads again; no new load is started
// here.
void AdsManagerMainMenu::showrewardvideo() {
    if (!CorvixAds::AdmobFill || !rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return;
    rewardBasedVideo->Show();
    check_VideoAdmob = false;
}

bool AdsManagerMainMenu::getisrewardvideoavailable() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

}  // namespace mediation

namespace mediation {

namespace {
// Presents the component through the common adapter interface. The component is looked up on each
// call, and while there is none the ready queries return false and the load, show and hide calls
// do nothing.
class AdMobBinding : public AdNetworkAdapter {
public:
    bool interstitialReady() override { return admob() && admob()->check_interestitialAdmob; }
    void loadInterstitial() override {
        if (auto* a = admob()) {
            // Set before the request so that loads through the adapter use the normal unit only.
            a->check1 = true;
            a->check2 = true;
            a->Request_AdmobInterestitial();
        }
    }
    void showInterstitial() override {
        if (auto* a = admob()) a->show_interestitial();
    }
    bool rewardedReady() override { return admob() && admob()->check_VideoAdmob; }
    void loadRewarded() override {
        if (auto* a = admob()) a->request_rewardvideo();
    }
    void showRewarded() override {
        if (auto* a = admob()) a->showrewardvideo();
    }
    bool bannerReady() override { return manager() && manager()->is_admobbaner; }
    void loadBanner() override {
        if (auto* a = admob()) a->request_normal_banner();
    }
    void showBanner() override {
        if (auto* a = admob()) a->show_normal_banner();
    }
    bool bannerShowing() override { return admob() && admob()->is_admobban_show; }
    // The normal and the smart banner; the big banner stays as it is.
    void hideBanner() override {
        if (auto* a = admob()) {
            a->hide_normal_banner();
            a->hidebanner();
        }
    }

private:
    static AdsManagerMainMenu* admob() { return AdsManagerMainMenu::instance.get(); }
};
}  // namespace

// The binding is created on the first call and the same object is returned from then on, so the
// reference may be kept.
AdNetworkAdapter& AdMobNetwork() {
    static AdMobBinding binding;
    return binding;
}

}  // namespace mediation
