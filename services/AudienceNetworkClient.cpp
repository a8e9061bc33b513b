/*
 * Runs banner, interstitial and rewarded-video ads: load results come from the ad sandbox and
 * display goes to TestAdOverlay. An ad is created, given its callbacks, loaded, and can be shown
 * once a filled result has set its loaded flag. Pending work holds weak pointers, so a late result
 * neither keeps an ad alive nor reaches a disposed one. Calls are reported to the sandbox under
 * the "fb" name, often before the state check, so refused shows are reported too.
 */
#include "services/AudienceNetworkClient.h"

#include "engine/core/platform/Screen.h"
#include "services/AdSandbox.h"

namespace services {

namespace {
constexpr const char* kNet = "fb";
constexpr float kBannerWidth = 320.0f;
}  // namespace

std::shared_ptr<AudienceNetworkAdView> AudienceNetworkAdView::Create(const std::string& placementId, float height) {
    AdSandbox::Call(kNet, "banner_create", placementId);
    // The constructor is private, so make_shared cannot be used. The object must still be owned by
    // a shared_ptr, because the callbacks below rely on weak_from_this.
    return std::shared_ptr<AudienceNetworkAdView>(new AudienceNetworkAdView(placementId, height));
}

void AudienceNetworkAdView::Register(const std::string& hostName) {
    AdSandbox::Call(kNet, "banner_register", hostName);
}

void AudienceNetworkAdView::LoadAd() {
    if (disposed_) return;
    std::weak_ptr<AudienceNetworkAdView> self = weak_from_this();
    AdSandbox::Load(kNet, AdKind::Banner, placementId_, [self](bool filled, const std::string& error) {
        auto view = self.lock();
        if (!view || view->disposed_) return;
        // A failed reload clears the flag as well, so the next Show is refused until a load fills.
        // A strip already on screen stays there.
        view->loaded_ = filled;
        if (filled) {
            if (view->AdViewDidLoad) view->AdViewDidLoad();
        } else if (view->AdViewDidFailWithError) {
            view->AdViewDidFailWithError(error);
        }
    });
}

void AudienceNetworkAdView::Show(float x, float y) {
    AdSandbox::Call(kNet, "banner_show",
                    std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    if (disposed_ || !loaded_) return;
    // Only one overlay id is kept, so the old strip has to go before a new id overwrites it;
    // otherwise nothing could hide it any more.
    if (shownId_) TestAdOverlay::HideBanner(shownId_);
    // x, y are in the library's units, which are screen pixels at this density.
    const float width = std::min(kBannerWidth, static_cast<float>(engine::Screen::width));
    // Centres the strip, with x as an offset from the centred position: on a 1080-pixel screen x =
    // 0 starts it at 380, while a 300-pixel screen narrows it to 300 and starts it at 0.
    shownId_ = TestAdOverlay::ShowBanner(kNet, {x + (engine::Screen::width - width) / 2, y, width, height_});
    if (AdViewWillLogImpression) {
        std::weak_ptr<AudienceNetworkAdView> self = weak_from_this();
        AdSandbox::Post(0, [self] {
            if (auto v = self.lock(); v && !v->disposed_ && v->AdViewWillLogImpression) v->AdViewWillLogImpression();
        });
    }
}

void AudienceNetworkAdView::Dispose() {
    AdSandbox::Call(kNet, "banner_dispose", placementId_);
    if (shownId_) TestAdOverlay::HideBanner(shownId_);
    // Zero means no strip on screen; visible() and Click() depend on it.
    shownId_ = 0;
    disposed_ = true;
}

void AudienceNetworkAdView::Click() {
    if (disposed_ || !shownId_) return;
    AdSandbox::Call(kNet, "banner_click", placementId_);
    std::weak_ptr<AudienceNetworkAdView> self = weak_from_this();
    AdSandbox::Post(0, [self] {
        if (auto v = self.lock(); v && v->AdViewDidClick) v->AdViewDidClick();
    });
}

std::shared_ptr<AudienceNetworkFullScreenAd> AudienceNetworkFullScreenAd::CreateInterstitial(
    const std::string& placementId) {
    AdSandbox::Call(kNet, "interstitial_create", placementId);
    return std::shared_ptr<AudienceNetworkFullScreenAd>(
        new AudienceNetworkFullScreenAd(placementId, AdKind::Interstitial));
}

std::shared_ptr<AudienceNetworkFullScreenAd> AudienceNetworkFullScreenAd::CreateRewardedVideo(
    const std::string& placementId) {
    AdSandbox::Call(kNet, "rewarded_create", placementId);
    return std::shared_ptr<AudienceNetworkFullScreenAd>(new AudienceNetworkFullScreenAd(placementId, AdKind::Rewarded));
}

void AudienceNetworkFullScreenAd::Register(const std::string& hostName) {
    AdSandbox::Call(kNet, kind_ == AdKind::Rewarded ? "rewarded_register" : "interstitial_register", hostName);
}

void AudienceNetworkFullScreenAd::LoadAd() {
    if (disposed_) return;
    std::weak_ptr<AudienceNetworkFullScreenAd> self = weak_from_this();
    AdSandbox::Load(kNet, kind_, placementId_, [self](bool filled, const std::string& error) {
        auto ad = self.lock();
        if (!ad || ad->disposed_) return;
        ad->loaded_ = filled;
        if (filled) {
            if (ad->DidLoad) ad->DidLoad();
        } else if (ad->DidFailWithError) {
            ad->DidFailWithError(error);
        }
    });
}

bool AudienceNetworkFullScreenAd::Show() {
    AdSandbox::Call(kNet, kind_ == AdKind::Rewarded ? "rewarded_show" : "interstitial_show", placementId_);
    if (disposed_ || !loaded_) return false;
    // One load pays for one show: a second call returns false until LoadAd fills again.
    loaded_ = false;
    // The adapter releases this object right after showing it; the callbacks stay with the ad
    // on screen, as the library keeps its activity's listener.
    auto impression = WillLogImpression;
    auto close = DidClose;
    auto complete = DidComplete;
    // Copied to a local because naming kind_ inside the [=] lambda would capture this, and the ad
    // may be gone when the overlay closes.
    const bool rewarded = kind_ == AdKind::Rewarded;
    if (impression) AdSandbox::Post(0, impression);
    TestAdOverlay::OpenFullScreen(kNet, kind_, [=](bool completed) {
        if (rewarded) {
            // Completion comes before close, so a reward is known by the time the close handler
            // runs. A video left early reports only the close.
            if (completed && complete) complete();
            if (close) close();
        } else if (close) {
            close();
        }
    });
    return true;
}

void AudienceNetworkFullScreenAd::Dispose() {
    AdSandbox::Call(kNet, kind_ == AdKind::Rewarded ? "rewarded_dispose" : "interstitial_dispose", placementId_);
    disposed_ = true;
}

// One unit equals one pixel here, which matches Show using its coordinates unscaled.
float AudienceNetworkUtility::ConvertPixelsToDp(float pixels) { return pixels; }

}  // namespace services
