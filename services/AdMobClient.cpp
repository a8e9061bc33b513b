/*
 * Imitates banners, interstitials and rewarded video on top of the ad sandbox. A load asks
 * AdSandbox for a result, which comes back later and sets loaded_; Show then opens a TestAdOverlay
 * if an ad is loaded. Calls are also journaled under the "admob" name. The banner and interstitial
 * callbacks hold weak references, so a pending load does not keep a dropped ad object alive.
 */
#include "services/AdMobClient.h"

#include "engine/core/platform/Screen.h"
#include "services/AdSandbox.h"

namespace services {

namespace {
constexpr const char* kNet = "admob";

const char* sizeName(AdMobSize s) {
    switch (s) {
        case AdMobSize::Banner:
            return "banner";
        case AdMobSize::SmartBanner:
            return "smart";
        case AdMobSize::MediumRectangle:
            return "medium_rectangle";
    }
    // Reached when the value matches no enumerator, which a cast can produce.
    return "banner";
}
const char* positionName(AdMobPosition p) {
    switch (p) {
        case AdMobPosition::Top:
            return "top";
        case AdMobPosition::Bottom:
            return "bottom";
        case AdMobPosition::TopLeft:
            return "top_left";
        case AdMobPosition::TopRight:
            return "top_right";
    }
    return "bottom";
}
}  // namespace

// The constructor is private, so banners are made here and owned by a shared_ptr, which
// weak_from_this in LoadAd depends on.
std::shared_ptr<AdMobBannerView> AdMobBannerView::Create(const std::string& unitId, AdMobSize size,
                                                         AdMobPosition position) {
    AdSandbox::Call(kNet, "banner_create", unitId + " " + sizeName(size) + " " + positionName(position));
    return std::shared_ptr<AdMobBannerView>(new AdMobBannerView(unitId, size, position));
}

AdMobBannerView::AdMobBannerView(std::string unitId, AdMobSize size, AdMobPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

// A height of exactly 720 still gets the 50 pixel banner; 721 gets 90.
float AdMobBannerView::SmartBannerHeight() { return engine::Screen::height > 720 ? 90.0f : 50.0f; }

// Works out the banner's rectangle with y growing downwards from the top edge. On a 1280 x 720
// screen a standard banner at the bottom gets x = (1280 - 320) / 2 = 480 and y = 720 - 50 = 670.
BannerFrame AdMobBannerView::frame() const {
    const float sw = static_cast<float>(engine::Screen::width), sh = static_cast<float>(engine::Screen::height);
    BannerFrame f;
    switch (size_) {
        case AdMobSize::Banner:
            f.width = 320, f.height = 50;
            break;
        case AdMobSize::SmartBanner:
            f.width = sw, f.height = SmartBannerHeight();
            break;
        case AdMobSize::MediumRectangle:
            f.width = 300, f.height = 250;
            break;
    }
    switch (position_) {
        case AdMobPosition::Top:
            f.x = (sw - f.width) / 2, f.y = 0;
            break;
        case AdMobPosition::Bottom:
            f.x = (sw - f.width) / 2, f.y = sh - f.height;
            break;
        case AdMobPosition::TopLeft:
            f.x = 0, f.y = 0;
            break;
        case AdMobPosition::TopRight:
            f.x = sw - f.width, f.y = 0;
            break;
    }
    return f;
}

void AdMobBannerView::LoadAd() {
    if (destroyed_) return;
    const AdKind kind = AdKind::Banner;
    std::weak_ptr<AdMobBannerView> self = weak_from_this();
    AdSandbox::Load(kNet, kind, unitId_, [self](bool filled, const std::string& error) {
        auto view = self.lock();
        // The result arrives later, so the view may be gone or destroyed by then; in both cases
        // the result is dropped and no handler runs.
        if (!view || view->destroyed_) return;
        view->loaded_ = filled;
        if (filled) {
            // A loaded AdMob banner appears on its own.
            view->Show();
            if (view->OnAdLoaded) view->OnAdLoaded();
        } else if (view->OnAdFailedToLoad) {
            view->OnAdFailedToLoad(error);
        }
    });
}

void AdMobBannerView::Show() {
    AdSandbox::Call(kNet, "banner_show", unitId_);
    // The call is journaled even when nothing appears. Testing shownId_ prevents a second overlay
    // when the owner calls Show after the banner has already shown itself on loading.
    if (destroyed_ || !loaded_ || shownId_) return;
    shownId_ = TestAdOverlay::ShowBanner(kNet, frame());
}

void AdMobBannerView::Hide() {
    AdSandbox::Call(kNet, "banner_hide", unitId_);
    if (shownId_) TestAdOverlay::HideBanner(shownId_);
    // Zero marks the banner as not visible. loaded_ is kept, so a later Show can bring the banner
    // back without a new load.
    shownId_ = 0;
}

void AdMobBannerView::Destroy() {
    AdSandbox::Call(kNet, "banner_destroy", unitId_);
    if (shownId_) TestAdOverlay::HideBanner(shownId_);
    shownId_ = 0;
    // From here on LoadAd and Show have no effect on the screen, and a load still under way is
    // ignored when it returns.
    destroyed_ = true;
}

std::shared_ptr<AdMobInterstitial> AdMobInterstitial::Create(const std::string& unitId) {
    AdSandbox::Call(kNet, "interstitial_create", unitId);
    return std::shared_ptr<AdMobInterstitial>(new AdMobInterstitial(unitId));
}

void AdMobInterstitial::LoadAd() {
    if (destroyed_) return;
    std::weak_ptr<AdMobInterstitial> self = weak_from_this();
    AdSandbox::Load(kNet, AdKind::Interstitial, unitId_, [self](bool filled, const std::string& error) {
        auto ad = self.lock();
        // Destroying the ad before its result arrives silences both the loaded and the failed
        // handler.
        if (!ad || ad->destroyed_) return;
        ad->loaded_ = filled;
        if (filled) {
            if (ad->OnAdLoaded) ad->OnAdLoaded();
        } else if (ad->OnAdFailedToLoad) {
            ad->OnAdFailedToLoad(error);
        }
    });
}

void AdMobInterstitial::Show() {
    AdSandbox::Call(kNet, "interstitial_show", unitId_);
    if (destroyed_ || !loaded_) return;
    // A loaded ad can be shown once; another Show does nothing until a new load fills.
    loaded_ = false;
    // The closed handler must reach a destroyed interstitial object too: the adapter replaces
    // its object as soon as it has shown it.
    auto closed = OnAdClosed;
    TestAdOverlay::OpenFullScreen(kNet, AdKind::Interstitial, [closed](bool) {
        if (closed) closed();
    });
    // The handler is posted to the sandbox queue, so it runs after Show has returned. It is copied
    // first because this object may be gone by then.
    if (OnAdOpening) {
        auto opening = OnAdOpening;
        AdSandbox::Post(0, [opening] { opening(); });
    }
}

void AdMobInterstitial::Destroy() {
    AdSandbox::Call(kNet, "interstitial_destroy", unitId_);
    destroyed_ = true;
}

std::shared_ptr<AdMobRewardBasedVideo> AdMobRewardBasedVideo::Instance() {
    // One object serves the whole process, so handlers set on it stay set across scenes.
    static std::shared_ptr<AdMobRewardBasedVideo> shared(new AdMobRewardBasedVideo());
    return shared;
}

void AdMobRewardBasedVideo::LoadAd(const std::string& unitId) {
    // Just one rewarded load runs at a time; a request made meanwhile is journaled and dropped,
    // even for another unit id.
    if (loading_) {
        AdSandbox::Call(kNet, "rewarded_load_ignored", unitId);
        return;
    }
    loading_ = true;
    std::weak_ptr<AdMobRewardBasedVideo> self = Instance();
    AdSandbox::Load(kNet, AdKind::Rewarded, unitId, [self](bool filled, const std::string& error) {
        auto video = self.lock();
        if (!video) return;
        // Cleared before the handlers run, so a failure handler can call LoadAd again at once
        // without being ignored.
        video->loading_ = false;
        video->loaded_ = filled;
        if (filled) {
            if (video->OnAdLoaded) video->OnAdLoaded();
        } else if (video->OnAdFailedToLoad) {
            video->OnAdFailedToLoad(error);
        }
    });
}

bool AdMobRewardBasedVideo::IsLoaded() const {
    // Asking is itself journaled, so polling this adds an entry per call.
    AdSandbox::Call(kNet, "rewarded_isLoaded", loaded_ ? "true" : "false");
    return loaded_;
}

void AdMobRewardBasedVideo::Show() {
    AdSandbox::Call(kNet, "rewarded_show");
    if (!loaded_) return;
    loaded_ = false;
    if (OnAdOpening) {
        auto opening = OnAdOpening;
        AdSandbox::Post(0, [opening] { opening(); });
    }
    // The reward is given when the overlay reports completion, so a video closed early gives none.
    // The handler is read at that moment from the shared object, so one assigned while the video
    // plays is the one that runs.
    TestAdOverlay::OpenFullScreen(kNet, AdKind::Rewarded, [](bool completed) {
        auto video = Instance();
        if (completed && video->OnAdRewarded) video->OnAdRewarded();
    });
}

}  // namespace services
