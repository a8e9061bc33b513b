/*
 * Runs a native ad through its life in test mode: create, load, register the views, click,
 * dispose. A load takes its outcome from settings held in this file's statics, shared by all ads,
 * or else from AdSandbox; both routes end in the same completion lambda, which fills in the texts
 * and fires a callback. Views count as registered only if the load has already succeeded, and
 * clicks depend on that registration. Disposing ends all of it, including a load still waiting for
 * its answer.
 */
#include "services/AudienceNetworkNativeAd.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/Image.h"
#include "services/AdSandbox.h"
#include "services/ServiceJournal.h"
#include "services/detail/RealTimeQueue.h"

namespace services::AudienceNetwork {

namespace {
constexpr const char* kNet = "fb";

// Outcomes a test set for native ads; without one, the ad sandbox's "fb" native settings (the
// --ad-sandbox file, forced outcomes) decide, as they do for every other kind.
std::optional<NativeAdSandbox> defaultSettings;
std::map<std::string, NativeAdSandbox> placementSettings;

void paint(const engine::Ref<engine::GameObject>& view, engine::Color color) {
    if (!view) return;
    if (auto* image = view->GetComponent<engine::Image>()) image->color = color;
}

// With a default of 0.5 s and an entry for "p" of 2 s without fill, a load of "p" fails after 2 s
// while one of "q" uses the default. An empty result sends LoadAd to AdSandbox.
std::optional<NativeAdSandbox> settingsFor(const std::string& placementId) {
    auto it = placementSettings.find(placementId);
    return it == placementSettings.end() ? defaultSettings : it->second;
}
}  // namespace

void NativeAd::SetDefault(NativeAdSandbox settings) { defaultSettings = std::move(settings); }
void NativeAd::SetForPlacement(const std::string& placementId, NativeAdSandbox settings) {
    placementSettings[placementId] = std::move(settings);
}
void NativeAd::ResetSandbox() {
    defaultSettings.reset();
    placementSettings.clear();
}

std::shared_ptr<NativeAd> NativeAd::Create(const std::string& placementId) {
    ServiceJournal::Record("fb", "NativeAd", {{"placementId", placementId}});
    // The constructor is private, so std::make_shared cannot be used here. The ad must be owned by
    // a shared_ptr, because LoadAd relies on weak_from_this.
    return std::shared_ptr<NativeAd>(new NativeAd(placementId));
}

NativeAd::~NativeAd() = default;

void NativeAd::RegisterGameObject(engine::GameObject* host) {
    host_ = host ? host->name : "";
    ServiceJournal::Record("fb", "RegisterGameObject", {{"placementId", placementId_}, {"host", host_}});
}

void NativeAd::LoadAd() {
    ServiceJournal::Record("fb", "LoadAd", {{"placementId", placementId_}, {"kind", "native"}});
    // The pending callback holds the ad weakly, so a waiting load does not keep it alive; if the
    // ad is gone or disposed by then, neither callback fires.
    std::weak_ptr<NativeAd> weak = weak_from_this();
    auto finish = [weak](bool filled, const std::string& error) {
        auto ad = weak.lock();
        if (!ad || ad->disposed_) return;
        // An empty placement fails even when the outcome was a fill, and its own text replaces the
        // no-fill one.
        if (!filled || ad->placementId_.empty()) {
            if (ad->NativeAdDidFailWithError)
                ad->NativeAdDidFailWithError(ad->placementId_.empty() ? "Invalid placement" : error);
            return;
        }
        // The flag and texts are set before the callback, so a handler can read them and register
        // its views at once.
        ad->loaded_ = true;
        ad->AdvertiserName = "Test Ad Advertiser";
        ad->SocialContext = "Installed by 1,000 friends";
        ad->Body = "Audience Network test-mode native ad";
        ad->SponsoredTranslation = "Sponsored";
        ad->CallToAction = "Install Now";
        ad->AdChoicesLinkURL = "https://www.facebook.com/ads/adchoices";
        if (ad->NativeAdDidLoad) ad->NativeAdDidLoad();
    };
    if (const auto s = settingsFor(placementId_)) {
        // The settings are copied into the callback, so changing or resetting them later does not
        // alter a load already under way.
        if (auto* queue = detail::RealTimeQueue::ForCurrentEngine())
            queue->Post(s->latency, [finish, s = *s] { finish(s.fill, s.noFillError); });
        else
            engine::Debug::LogError(
                "Audience Network native ad: no real-time queue on this engine (services::AddEngineSystems); "
                "the load never answers");
        return;
    }
    AdSandbox::Load(kNet, AdKind::Native, placementId_, finish);
}

void NativeAd::RegisterGameObjectForInteraction(engine::GameObject* mediaView, engine::GameObject* callToAction,
                                                engine::GameObject* icon) {
    // Registering before the load has filled, or after Dispose, switches interaction off, yet the
    // call is still journalled.
    interaction_ = IsValid();
    if (interaction_) {
        mediaView_ = mediaView;
        icon_ = icon;
        paint(mediaView_, {0.23f, 0.35f, 0.62f, 1.0f});
        paint(icon_, {0.92f, 0.92f, 0.96f, 1.0f});
    }
    ServiceJournal::Record("fb", "RegisterGameObjectForInteraction",
                           {{"placementId", placementId_},
                            {"mediaView", mediaView ? mediaView->name : ""},
                            {"callToAction", callToAction ? callToAction->name : ""},
                            {"icon", icon ? icon->name : ""}});
    if (interaction_ && NativeAdWillLogImpression) NativeAdWillLogImpression();
}

void NativeAd::Click() {
    if (!interaction_ || disposed_) return;
    ServiceJournal::Record("fb", "Click", {{"placementId", placementId_}});
    if (NativeAdDidClick) NativeAdDidClick();
    engine::Application::OpenURL("https://www.facebook.com/audiencenetwork/test-ad");
}

void NativeAd::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    interaction_ = false;
    // Zero alpha makes the two images transparent; views that were not registered are null and
    // skipped by paint.
    paint(mediaView_, {0, 0, 0, 0});
    paint(icon_, {0, 0, 0, 0});
    ServiceJournal::Record("fb", "Dispose", {{"placementId", placementId_}, {"kind", "native"}});
}

void AdChoices::OpenLink() {
    if (auto ad = nativeAd.lock(); ad && !ad->AdChoicesLinkURL.empty())
        engine::Application::OpenURL(ad->AdChoicesLinkURL);
}

}  // namespace services::AudienceNetwork
