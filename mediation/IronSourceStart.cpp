#include "mediation/IronSourceStart.h"

#include "adsdk/AdIDs.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/LogText.h"
#include "mediation/NetworkTable.h"
#include "services/IronSourceClient.h"

namespace mediation {

using engine::Debug;
using services::IronSourceClient;

namespace {
// The user identifier the SDK is given: a fixed placeholder, as the game has no accounts.
constexpr const char* kUserId = "UserId";
}  // namespace

void IronSourceStart::Start() {
    IronSourceClient::reportAppStarted();
    IronSourceClient::setClientSideCallbacks(true);
    Debug::Log("unity-script: IronSource.Agent.getAdvertiserId : " +
               engine::LogText(IronSourceClient::getAdvertiserId()));
    Debug::Log("unity-script: IronSource.Agent.validateIntegration");
    IronSourceClient::validateIntegration();
    Debug::Log("unity version " + engine::Application::version);
    Debug::Log("unity-script: IronSource.Agent.init");
    IronSourceClient::setUserId(kUserId);
    IronSourceClient::init(ZelAdSdk::AdIDs::IronSourceId.value_or(""));
}

void IronSourceStart::OnApplicationPause(bool isPaused) {
    Debug::Log(std::string("unity-script: OnApplicationPause = ") + (isPaused ? "True" : "False"));
    IronSourceClient::onApplicationPause(isPaused);
}

}  // namespace mediation

namespace mediation {

namespace {
// The manager calls the ironSource SDK directly; a rewarded video it shows pays no reward.
class IronSourceBinding : public AdNetworkAdapter {
public:
    bool interstitialReady() override { return IronSourceClient::isInterstitialReady(); }
    void loadInterstitial() override { IronSourceClient::loadInterstitial(); }
    void showInterstitial() override { IronSourceClient::showInterstitial(); }
    bool rewardedReady() override { return IronSourceClient::isRewardedVideoAvailable(); }
    void showRewarded() override { IronSourceClient::showRewardedVideo(); }
};
}  // namespace

AdNetworkAdapter& IronSourceNetwork() {
    static IronSourceBinding binding;
    return binding;
}

}  // namespace mediation
