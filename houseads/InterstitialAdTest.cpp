/*
 * Requests an Audience Network full-screen ad and reports its progress in the log and partly in a
 * status label. Loading wires the event handlers to a fresh ad object; isLoaded, set by the load
 * event, then lets one show go through. didClose links the close event with the later destruction
 * of the activity, so that a normal close is not reported as an interrupted one.
 */
#include "houseads/InterstitialAdTest.h"

#include "engine/core/Debug.h"
#include "engine/core/platform/LogText.h"
#include "engine/ui/Text.h"
#include "services/AudienceNetworkClient.h"

namespace houseads {

void InterstitialAdTest::setStatus(const std::string& text) {
    if (statusLabel) statusLabel->text = text;
}

void InterstitialAdTest::LoadInterstitial() {
    setStatus("Loading interstitial ad...");
    if (interstitialAd_) interstitialAd_->Dispose();
    interstitialAd_ = services::AudienceNetworkFullScreenAd::CreateInterstitial(placementId);
    interstitialAd_->Register(gameObject().name);
    // The handlers can run after the panel is gone, so those that use its members test this
    // reference first.
    const engine::Ref<InterstitialAdTest> self(this);
    interstitialAd_->DidLoad = [self] {
        if (!self) return;
        engine::Debug::Log("Interstitial ad loaded.");
        self->isLoaded = true;
        self->didClose = false;
        self->setStatus("Ad loaded. Click show to present!");
    };
    interstitialAd_->DidFailWithError = [self](const std::string& error) {
        if (!self) return;
        engine::Debug::Log("Interstitial ad failed to load with error: " + engine::LogText(error));
        self->setStatus("Interstitial ad failed to load. Check console for details.");
    };
    interstitialAd_->WillLogImpression = [] { engine::Debug::Log("Interstitial ad logged impression."); };
    interstitialAd_->DidClick = [] { engine::Debug::Log("Interstitial ad clicked."); };
    interstitialAd_->DidClose = [self] {
        if (!self) return;
        engine::Debug::Log("Interstitial ad did close.");
        self->didClose = true;
        if (self->interstitialAd_) self->interstitialAd_->Dispose();
    };
    interstitialAd_->ActivityDestroyed = [self] {
        if (!self || self->didClose) return;
        engine::Debug::Log("Interstitial activity destroyed without being closed first.");
        engine::Debug::Log("Game should resume.");
    };
    // Requested last, so that the handlers are in place before a result can arrive.
    interstitialAd_->LoadAd();
}

void InterstitialAdTest::ShowInterstitial() {
    if (isLoaded && interstitialAd_) {
        interstitialAd_->Show();
        // One load serves one showing: another tap ends in the else branch until a new ad has
        // loaded.
        isLoaded = false;
        setStatus("");
    } else {
        setStatus("Ad not loaded. Click load to request an ad.");
    }
}

void InterstitialAdTest::OnDestroy() {
    if (interstitialAd_) interstitialAd_->Dispose();
    interstitialAd_.reset();
    engine::Debug::Log("InterstitialAdTest was destroyed!");
}

}  // namespace houseads
