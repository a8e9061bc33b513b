// The developer test panel for Audience Network interstitials: its status texts and log lines
// through load, failure, show and close.
#include "houseads/InterstitialAdTest.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Text.h"
#include "services/AdSandbox.h"

using services::AdKind;
using services::AdOutcome;
using services::AdSandbox;

// Takes one panel through a show without an ad, a load that finds no fill, a load that succeeds,
// the show, the close and the destruction. AdSandbox decides each outcome, so it is reset first
// and told the next result before each load; status text, log and flags are then compared.
TEST(InterstitialAdTest, loadFailShowAndClose_reachTheStatusAndTheLog) {
    engine::testing::TestEngine engine;
    AdSandbox::Reset();
    auto* go = engine::GameObject::Create("InterstitialTestPanel");
    auto* status = go->AddComponent<engine::Text>();
    auto* panel = go->AddComponent<houseads::InterstitialAdTest>();
    panel->statusLabel = status;

    panel->ShowInterstitial();
    EXPECT_EQ(status->text, "Ad not loaded. Click load to request an ad.");

    AdSandbox::Force("fb", AdKind::Interstitial, AdOutcome::NoFill);
    panel->LoadInterstitial();
    EXPECT_EQ(status->text, "Loading interstitial ad...");
    // The answer comes after the sandbox's latency, so the wait is taken from its setting with 0.1
    // s to spare. Until then the status stays at the loading text.
    engine.advance(AdSandbox::Settings("fb", AdKind::Interstitial).latency + 0.1);
    EXPECT_EQ(status->text, "Interstitial ad failed to load. Check console for details.");
    EXPECT_TRUE(engine::Debug::ContainsSubstring("Interstitial ad failed to load with error: "));
    EXPECT_FALSE(panel->isLoaded);

    AdSandbox::Force("fb", AdKind::Interstitial, AdOutcome::Ready);
    panel->LoadInterstitial();
    // With Ready forced, two frames are enough for the ad to arrive.
    engine.step(2);
    EXPECT_TRUE(engine::Debug::Contains("Interstitial ad loaded."));
    EXPECT_EQ(status->text, "Ad loaded. Click show to present!");
    EXPECT_TRUE(panel->isLoaded);
    // Showing uses up the ad: isLoaded drops and the status empties within the call, long before
    // the close is reported.
    panel->ShowInterstitial();
    EXPECT_FALSE(panel->isLoaded);
    EXPECT_EQ(status->text, "");
    // The sandbox closes the ad by itself after autoClose seconds; the extra 0.5 s leaves room for
    // the close to reach the log and didClose.
    engine.advance(AdSandbox::Settings("fb", AdKind::Interstitial).autoClose + 0.5);
    EXPECT_TRUE(engine::Debug::Contains("Interstitial ad logged impression."));
    EXPECT_TRUE(engine::Debug::Contains("Interstitial ad did close."));
    EXPECT_TRUE(panel->didClose);

    engine::DestroyImmediate(go);
    EXPECT_TRUE(engine::Debug::Contains("InterstitialAdTest was destroyed!"));
}
