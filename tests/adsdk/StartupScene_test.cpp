// The start-up scene driven frame by frame with its documents on a loopback server: how long it
// stays up on each path (documents received, failed account fetch, no network, an online document
// that does not decipher), the start-up ad it picks, and a second visit in the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "adsdk/CorvixAds.h"
#include "adsdk/startup/Corvixlocal.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "mediation/AdsManagerMainMenu.h"
#include "services/NativeDialogPlugin.h"
#include "services/ServiceJournal.h"
#include "tests/adsdk/StartupFixture.h"

namespace {

using adsdk_test::StartupFixture;
using adsdk_test::TestDocument;
using ZelAdSdk::CorvixAds;
using ZelAdSdk::Corvixlocal;

int FlurryEvents(const std::string& name) {
    int n = 0;
    for (const auto& e : services::ServiceJournal::EntriesOf("flurry"))
        if (e.call == "LogEvent" && e.args.dump().find(name) != std::string::npos) ++n;
    return n;
}

class StartupScene : public StartupFixture {
protected:
    void serveValidDocuments() {
        writeLocal(TestDocument(TestDocument::LocalAttributes()));
        TestDocument online(TestDocument::OnlineAttributes());
        online.set("AdmobBanner", "online-banner");
        serveDocuments(TestDocument(TestDocument::AccountAttributes()), online);
    }
};

struct ClockCase {
    const char* name;
    float addedByPanel;
    double expected;  // seconds until the main menu
};

class StartupClock : public StartupScene, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(StartupClock, withDocuments_lastsItsClockThenAboutOneSecond) {
    serveValidDocuments();
    start();
    if (GetParam().addedByPanel > 0) {
        runFor(10.0);
        Corvixlocal::Corvixlocal_ins->setnextscentimer(GetParam().addedByPanel);
    }
    const double seconds = secondsUntilHandOver();
    EXPECT_NEAR(seconds, GetParam().expected, 0.15);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 4);
    // Both documents arrived: the online values apply and the icons were asked for.
    EXPECT_EQ(ZelAdSdk::AdIDs::AdmobBannerID, "online-banner");
    EXPECT_TRUE(engine::Debug::Contains("G"));
    EXPECT_FALSE(engine::Debug::Contains("L"));
    EXPECT_TRUE(engine::Debug::Contains("nextscene"));
    EXPECT_TRUE(engine::Debug::Contains("loadnextscene"));
    EXPECT_TRUE(Corvixlocal::admanagercreated);
    EXPECT_EQ(FlurryEvents("Consent Check"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupClock,
                         ::testing::Values(ClockCase{"plain", 0.0f, 26.0}, ClockCase{"panelAddsFive", 5.0f, 31.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupScene, wordsAndDisclaimerUp_lastSecondBarHurries) {
    serveValidDocuments();
    start();
    te.advance(0.5);
    // The disclaimer stays until the start-up native panel takes its place.
    EXPECT_TRUE(engine::UI::IsVisible("disclamerText"));
    te.advance(24.7);
    auto* bar = engine::GameObject::Find("LoadingBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetComponent<engine::Animator>()->GetFloat("Barspeed"), 30.0f);
    // The words file was read and one of its lines is up.
    const auto words = engine::UI::TextOf("load_Text");
    ASSERT_TRUE(words);
    EXPECT_NE(*words, "Loading...");
    EXPECT_EQ(words->substr(words->size() - 3), "...");
}

TEST_F(StartupScene, accountFetchFails_endsThreeSecondsLater) {
    writeLocal(TestDocument(TestDocument::LocalAttributes()));
    server.Serve("/account.xml", "gone", 404);
    start();
    // The answer takes real time while the virtual clock runs on; the three seconds count from it.
    for (int i = 0; i < 2000 && !engine::Debug::Contains("L"); ++i) {
        te.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(engine::Debug::Contains("L"));
    EXPECT_FLOAT_EQ(engine::GameObject::Find("LoadingBar")->GetComponent<engine::Animator>()->GetFloat("Barspeed"),
                    10.0f);
    const double failedAt = engine::Time::unscaledTimeD - openedAt;
    EXPECT_NEAR(secondsUntilHandOver() - failedAt, 3.0, 0.1);
    EXPECT_EQ(server.hits("/online.xml"), 0);
}

TEST_F(StartupScene, noNetwork_homePanelHiddenNoStartUpAdEndsAfterThreeSeconds) {
    writeLocal(TestDocument(TestDocument::LocalAttributes()));
    serveDocuments(TestDocument(TestDocument::AccountAttributes()), TestDocument(TestDocument::OnlineAttributes()));
    engine::Application::offline = true;
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    start();
    ASSERT_TRUE(waitForProbe());
    EXPECT_FALSE(engine::UI::Find("panelhomead")->activeSelf());
    const double seconds = secondsUntilHandOver();
    EXPECT_NEAR(seconds, 3.0, 0.2);
    EXPECT_TRUE(engine::Debug::Contains("NET (((((((((((((((((((((((((    = False"));
    EXPECT_EQ(server.hits("/account.xml"), 0);
    EXPECT_FALSE(engine::Debug::ContainsSubstring("startApp"));
    EXPECT_TRUE(Corvixlocal::admanagercreated);
}

TEST_F(StartupScene, onlineDocumentDoesNotDecipher_clockEndsTheScene) {
    writeLocal(TestDocument(TestDocument::LocalAttributes()));
    server.Serve("/account.xml", adsdk_test::Encipher(TestDocument(TestDocument::AccountAttributes()).xml()));
    server.Serve("/online.xml", "bm90IGEgZG9jdW1lbnQ=");
    start();
    const double seconds = secondsUntilHandOver();
    EXPECT_NEAR(seconds, 26.0, 0.15);
    EXPECT_TRUE(engine::Debug::ContainsSubstring("ZEL SDK::Configuration document not applied: cannot decipher"));
    // The local document's values stay.
    EXPECT_EQ(ZelAdSdk::AdIDs::AdmobBannerID, "banner-1");
}

TEST_F(StartupScene, secondVisit_wordsAndDisclaimerAgainButNoFetchAndNoLeaving) {
    serveValidDocuments();
    start();
    ASSERT_GT(secondsUntilHandOver(), 0);
    const int accountHits = server.hits("/account.xml");
    const int onlineHits = server.hits("/online.xml");

    te.loadScene("Startup");
    te.advance(4.0);
    EXPECT_TRUE(engine::UI::IsVisible("disclamerText"));
    EXPECT_NE(engine::UI::TextOf("load_Text").value_or(""), "Loading...");
    EXPECT_EQ(secondsUntilHandOver(40.0), -1.0);
    EXPECT_EQ(server.hits("/account.xml"), accountHits);
    EXPECT_EQ(server.hits("/online.xml"), onlineHits);
    EXPECT_EQ(FlurryEvents("Consent Check"), 1);
    // The banner views are class-level and would outlive the banner stand-in at exit.
    mediation::AdsManagerMainMenu::nml_bannerView.reset();
    mediation::AdsManagerMainMenu::bannerView.reset();
    mediation::AdsManagerMainMenu::big_bannerView.reset();
}

// The start-up ad, picked once the ad manager is up: the scene is given a network and no
// documents to fetch, and the switches are set by hand.
struct AdCase {
    const char* name;
    bool nativePopup;
    bool fullScreenHome;
    bool disableStartApp;
    bool nativePanelAlreadyCalled;
    std::vector<std::string> lines;  // which of the tracked decision lines are written
    bool paused;
    bool startApp;
};

class StartupAd : public StartupScene, public ::testing::WithParamInterface<AdCase> {};

TEST_P(StartupAd, precedence_nativePopupThenHomeAdThenStartAppOrNativePanel) {
    const AdCase& c = GetParam();
    TestDocument local(TestDocument::LocalAttributes());
    writeLocalAsIs(local.set("AUR", "").set("UR", ""));
    start();
    ASSERT_TRUE(waitForProbe());
    Corvixlocal* startup = Corvixlocal::Corvixlocal_ins.get();
    ASSERT_NE(startup, nullptr);
    ASSERT_TRUE(startup->NetConnected);
    CorvixAds::AD_NativePopupFlag = c.nativePopup;
    CorvixAds::AD_FullScreenHomeFlag = c.fullScreenHome;
    CorvixAds::AD_DisableStartApp = c.disableStartApp;
    Corvixlocal::fbNativeCalled = c.nativePanelAlreadyCalled;
    engine::Debug::ClearCapture();
    startup->loadstart_upads();
    te.step();

    for (const char* line : {" native true", "startApp =============================",
                             "fbnative =============================", "loading Native called . . . . . . . . ."}) {
        SCOPED_TRACE(line);
        const bool wanted = std::find(c.lines.begin(), c.lines.end(), line) != c.lines.end();
        EXPECT_EQ(engine::Debug::Contains(line), wanted);
    }
    EXPECT_EQ(services::NativeDialogPlugin::IsShowing(), c.nativePopup);
    EXPECT_EQ(engine::Time::timeScale == 0.0f, c.paused);
    EXPECT_EQ(Corvixlocal::StartAppCalled, c.startApp);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupAd,
    ::testing::Values(
        AdCase{"nativePopupFirst", true, true, false, false, {" native true"}, true, false},
        // No full-screen picture is stored yet, so the home ad is passed over.
        AdCase{"homeAdWithoutPicture_startApp",
               false,
               true,
               false,
               false,
               {"startApp ============================="},
               false,
               true},
        AdCase{"startApp", false, false, false, false, {"startApp ============================="}, false, true},
        AdCase{"startAppOff_nativePanel",
               false,
               false,
               true,
               false,
               {"fbnative =============================", "loading Native called . . . . . . . . ."},
               false,
               false},
        AdCase{"startAppOffPanelAlreadyAsked_noAd",
               false,
               false,
               true,
               true,
               {"fbnative ============================="},
               false,
               false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The icon addresses come from the documents, which came over the web: one that names a local file
// is not fetched, and nothing of that file reaches the icon cache.
TEST_F(StartupScene, iconAddressOfALocalFile_isNotFetched) {
    std::filesystem::copy_file(data / "Disclaimer.png", data / "com.g.leak.png");
    const std::string local = "file://" + (data / "com.g.leak.png").string();
    writeLocal(TestDocument(TestDocument::LocalAttributes()).set("PackageA", local));
    TestDocument online(TestDocument::OnlineAttributes());
    online.set("PackageA", local);
    serveDocuments(TestDocument(TestDocument::AccountAttributes()).set("PackageA", local), online);
    start();
    ASSERT_GT(secondsUntilHandOver(), 0.0);
    EXPECT_TRUE(engine::Debug::ContainsSubstring(
        "House-ad download refused: A document from the web may not lead to a local file: " + local));
    EXPECT_FALSE(std::filesystem::exists(te.persistentDir() / "com.g.leak.png"));
}

// An icon address that answers with a page instead of a picture: nothing is stored under the
// game's name (it would count as its icon for good), and the pre-download ends as on a failed one.
TEST_F(StartupScene, iconAddressAnsweringWithAPage_storesNothing) {
    server.Serve("/icons/com.g.page.png", "<html><body>Moved</body></html>", 200, "text/html");
    const std::string icon = server.url("/icons/com.g.page.png");
    writeLocal(TestDocument(TestDocument::LocalAttributes()).set("PackageA", icon));
    TestDocument online(TestDocument::OnlineAttributes());
    online.set("PackageA", icon);
    serveDocuments(TestDocument(TestDocument::AccountAttributes()).set("PackageA", icon), online);
    start();
    ASSERT_GT(secondsUntilHandOver(), 0.0);
    EXPECT_GE(server.hits("/icons/com.g.page.png"), 1);
    EXPECT_TRUE(engine::Debug::Contains("Internet not connected-- couldnot find icon"));
    EXPECT_FALSE(std::filesystem::exists(te.persistentDir() / "com.g.page.png"));
}
