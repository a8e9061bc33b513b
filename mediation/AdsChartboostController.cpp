/*
 * Connects Chartboost to the mediation manager in two halves: a component that creates the SDK
 * client and caches and shows ads, and a binding that presents the component as a network adapter.
 * Awake creates the client; Start then turns on automatic caching, subscribes to completed videos
 * and asks for the first ads. A completed video travels from the SDK callback through the
 * component to the manager's give_Reward.
 */
#include "mediation/AdsChartboostController.h"

#include "adsdk/AdIDs.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/NetworkTable.h"
#include "services/ChartboostClient.h"

namespace mediation {

using engine::Debug;
using services::ChartboostClient;

namespace {
constexpr const char* kLocation = ChartboostClient::kDefaultLocation;
}

void AdsChartboostController::Awake() {
    instance = engine::Ref<AdsChartboostController>(this);
    engine::DontDestroyOnLoad(&gameObject());
    ChartboostClient::CreateWithAppId(ZelAdSdk::AdIDs::ChartAppID.value_or(""),
                                      ZelAdSdk::AdIDs::ChartSignID.value_or(""));
}

void AdsChartboostController::Start() {
    ChartboostClient::setAutoCacheAds(true);
    // The callback captures a reference and tests it, so a completion reported after the component
    // is gone is ignored.
    engine::Ref<AdsChartboostController> self(this);
    completedToken_ =
        ChartboostClient::subscribeDidCompleteRewardedVideo([self](const std::string& location, int reward) {
            if (self) self->didCompleteRewardedVideo(location, reward);
        });
    cacherewardedvideo();
    casheinstertital();
}

void AdsChartboostController::OnDisable() {
    // Token 0 stands for no subscription. Resetting it keeps a second disable from removing the
    // same token again.
    if (completedToken_) ChartboostClient::unsubscribeDidCompleteRewardedVideo(completedToken_);
    completedToken_ = 0;
}

bool AdsChartboostController::is_Chartboost_interestAvailable() const {
    return ChartboostClient::hasInterstitial(kLocation);
}
bool AdsChartboostController::is_Chartboost_VideoAvailable() const {
    return ChartboostClient::hasRewardedVideo(kLocation);
}

void AdsChartboostController::casheinstertital() {
    Debug::Log(" cache chartboost Called");
    // An ad already cached at the location is kept, and no new request is made for it.
    if (ChartboostClient::hasInterstitial(kLocation)) {
        Debug::Log(" NO CACHE");
        return;
    }
    Debug::Log("Caching interstitial at the default location");
    ChartboostClient::cacheInterstitial(kLocation);
}

void AdsChartboostController::cacherewardedvideo() {
    if (ChartboostClient::hasRewardedVideo(kLocation)) return;
    ChartboostClient::cacheRewardedVideo(kLocation);
}

void AdsChartboostController::showinstertitial() {
    Debug::Log("show chartboost interestitial");
    // Readiness is tested again at the moment of showing; without a cached ad the call does
    // nothing and starts no load.
    if (ChartboostClient::hasInterstitial(kLocation)) ChartboostClient::showInterstitial(kLocation);
}

void AdsChartboostController::showrewardedvideo() {
    if (ChartboostClient::hasRewardedVideo(kLocation)) ChartboostClient::showRewardedVideo(kLocation);
}

void AdsChartboostController::didCompleteRewardedVideo(const std::string&, int) {
    // The location and amount reported by the SDK are not passed on, because give_Reward takes no
    // arguments.
    if (auto* m = AdsMainManagerController::instance.get()) m->give_Reward();
}

}  // namespace mediation

namespace mediation {

namespace {
// The component is looked up afresh on each call. While there is none, both roles report not ready
// and the load and show calls do nothing, so the manager moves on to another network.
class ChartboostBinding : public AdNetworkAdapter {
public:
    bool interstitialReady() override { return cb() && cb()->is_Chartboost_interestAvailable(); }
    void loadInterstitial() override {
        if (auto* c = cb()) c->casheinstertital();
    }
    void showInterstitial() override {
        if (auto* c = cb()) c->showinstertitial();
    }
    bool rewardedReady() override { return cb() && cb()->is_Chartboost_VideoAvailable(); }
    void loadRewarded() override {
        if (auto* c = cb()) c->cacherewardedvideo();
    }
    void showRewarded() override {
        if (auto* c = cb()) c->showrewardedvideo();
    }

private:
    static AdsChartboostController* cb() { return AdsChartboostController::instance.get(); }
};
}  // namespace

AdNetworkAdapter& ChartboostNetwork() {
    // The binding is created on the first call and holds no state, so the returned reference can
    // be kept.
    static ChartboostBinding binding;
    return binding;
}

}  // namespace mediation
