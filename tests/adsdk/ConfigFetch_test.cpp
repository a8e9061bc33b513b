// Fetching the account and online documents over HTTP (a real server on 127.0.0.1) and handing
// them, deciphered, to the parser; the network-less and failure paths; the per-install id.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <regex>
#include <thread>

#include "adsdk/AGameUtils.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/NetworkHandler.h"
#include "adsdk/StringCipher.h"
#include "adsdk/UtilsZelSdk.h"
#include "adsdk/detail/FetchAddress.h"
#include "adsdk/startup/Corvixlocal.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/testing/TestHttpServer.h"
#include "tests/adsdk/TestDocument.h"

using adsdk_test::TestDocument;
using ZelAdSdk::AGameUtils;
using ZelAdSdk::CorvixAds;
using ZelAdSdk::Corvixlocal;
using ZelAdSdk::NetworkHandler;
using ZelAdSdk::XML;

namespace {

// Receives the fetch outcome as the start-up scene does (init with or without data) and keeps
// a record of the calls.
class RecordingDelegate : public ZelAdSdk::ZELNetworkHandlerDelegate {
public:
    // Static, so the record outlives the component: one test destroys the delegate and reads the
    // lists afterwards.
    static inline std::vector<std::string> failures;
    static inline std::vector<std::string> successes;
    void NetworkCallFailure(const std::string& errorMsg) override {
        failures.push_back(errorMsg);
        CorvixAds::init(std::nullopt);
    }
    void NetworkCallSuccess(const std::string& data) override {
        successes.push_back(data);
        // The data goes on as it came over the wire, still enciphered; deciphering is left to
        // init, which gets std::nullopt when the fetch failed.
        CorvixAds::init(data);
    }
};

// Uses the pass phrase the SDK deciphers with. A body enciphered with another one arrives but is
// not applied.
std::string encipher(const std::string& plain) {
    return ZelAdSdk::StringCipher::Encrypt(plain, AGameUtils::Cipher_Passwords);
}

// One engine, server and delegate for each test. The server is not started here, because tests
// register their paths first. Members are destroyed in reverse order, so the handler reference
// goes first and the engine last.
class ConfigFetch : public ::testing::Test {
protected:
    engine::testing::TestEngine engine;
    engine::testing::TestHttpServer server;
    engine::GameObject* host = nullptr;
    RecordingDelegate* delegate = nullptr;
    std::shared_ptr<NetworkHandler> handler;

    void SetUp() override {
        host = engine::GameObject::Create("Main Camera");
        delegate = host->AddComponent<RecordingDelegate>();
        engine.step();
    }

    // The account stage of start-up: type AGlobal, address in AUR.
    void fetchAccount(const std::string& url) {
        // Stage and address must be in place before setConfig runs, because the fetch it leads to
        // depends on both.
        Corvixlocal::xmltype = XML::AGlobal;
        CorvixAds::AUR = url;
        handler = std::make_shared<NetworkHandler>(delegate);
        CorvixAds::setConfig(true, AGameUtils::PACKAGE_NAME, AGameUtils::PRODUCT_NAME, "1", handler,
                             CorvixAds::ScreenOrientation_Landscape);
    }

    // Frames until a callback arrived (bounded: about two seconds).
    bool waitForAnswer() {
        for (int i = 0; i < 2000; ++i) {
            // An entry left from an earlier fetch ends the wait at once, so a test that fetches
            // twice must clear the lists in between.
            if (!RecordingDelegate::failures.empty() || !RecordingDelegate::successes.empty()) return true;
            engine.step();
            // The pause gives the server's thread time to answer. With 2000 rounds of at least one
            // millisecond a missing answer makes the test fail instead of hang.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

}  // namespace

// Follows a document the whole way: server, handler, delegate, init, parser. The checks after the
// wait look at each stage in turn.
TEST_F(ConfigFetch, accountDocument_fetchedDecipheredAndParsed) {
    const std::string body = encipher(TestDocument(TestDocument::AccountAttributes()).xml());
    server.Serve("/account.xml", body);
    server.Start();
    fetchAccount(server.url("/account.xml"));
    ASSERT_TRUE(waitForAnswer());

    // The delegate got the enciphered body, which shows that the handler does not decipher it.
    EXPECT_EQ(RecordingDelegate::successes, std::vector<std::string>{body});
    EXPECT_EQ(CorvixAds::PackageJ, "http://h/icons/com.g.j.png");
    // The account document's end step moves on to the online stage and resets the counter.
    EXPECT_EQ(Corvixlocal::xmltype, XML::Global);
    EXPECT_EQ(CorvixAds::isadIDS_loadcounter, 0);
    EXPECT_TRUE(CorvixAds::isDataRead);
    // Once it has answered, the handler no longer refers to its delegate; a second fetch therefore
    // takes a new handler.
    EXPECT_FALSE(handler->networkDelegate);
    EXPECT_EQ(CorvixAds::packageName, AGameUtils::PACKAGE_NAME);
    EXPECT_EQ(ZelAdSdk::AdIDs::AppBundleID, "1");
    // The answer's log line quotes only the first 64 bytes of the body, followed by its full size,
    // so the expected text is built from the same body.
    for (const std::string& line :
         {std::string("ZEL SDK::Version 3.4 Updated on 30/9/2015"), "ZEL SDK::URL is: " + server.url("/account.xml"),
          "ZEL SDK::WWW Ok!: " + body.substr(0, 64) + "... (" + std::to_string(body.size()) + " bytes)",
          std::string("ZEL SDK::Setting Data for Parsing."), std::string("ZEL SDK::Successfully Read::::")}) {
        EXPECT_TRUE(engine::Debug::Contains(line)) << line;
    }
}

// One way for a fetch to fail. With status 0 the server is never started and the address points at
// a closed port.
struct FailureCase {
    const char* name;
    int status;  // 0: no route, the address is refused
    const char* body;
    const char* failurePart;  // what the failure text holds
};

class FetchFailure : public ConfigFetch, public ::testing::WithParamInterface<FailureCase> {};

// Each kind of failure must end the same way: one failure call, no success call, and a start-up
// that stays at the account stage.
TEST_P(FetchFailure, reportsFailure_initWithoutData) {
    const FailureCase& c = GetParam();
    // Nothing is expected to listen on port 1 of the loopback address, so the connection is
    // refused without leaving the machine.
    std::string url = "http://127.0.0.1:1/account.xml";
    if (c.status != 0) {
        server.Serve("/account.xml", c.body, c.status, "text/html");
        server.Start();
        url = server.url("/account.xml");
    }
    fetchAccount(url);
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(RecordingDelegate::failures.size(), 1u);
    EXPECT_NE(RecordingDelegate::failures[0].find(c.failurePart), std::string::npos) << RecordingDelegate::failures[0];
    EXPECT_TRUE(RecordingDelegate::successes.empty());
    // After init without data the counter stands at 1; a body that arrived but could not be
    // applied leaves 2.
    EXPECT_EQ(CorvixAds::isadIDS_loadcounter, 1);
    EXPECT_EQ(Corvixlocal::xmltype, XML::AGlobal);
    EXPECT_FALSE(CorvixAds::isDataRead);
}

// The siteInfoPage row answers with status 200 and is still a failure, because its body is a web
// page with a site-info block. So the status alone does not decide the outcome.
INSTANTIATE_TEST_SUITE_P(Cases, FetchFailure,
                         ::testing::Values(FailureCase{"notFound", 404, "<html>gone</html>", "404 Not Found"},
                                           FailureCase{"siteInfoPage", 200,
                                                       "<html><div class=\"site-info\">moved</div></html>",
                                                       "No Ad File Found"},
                                           FailureCase{"refusedPort", 0, "", "Failed to connect"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Transport and content are judged apart. Both bodies arrive with status 200 and so count as
// successes, yet neither deciphers: the first is no cipher text, the second was enciphered with
// another pass phrase.
TEST_F(ConfigFetch, answerThatDoesNotDecipher_logsErrorAndWaits) {
    for (const std::string& body : {std::string("<html>not a document</html>"),
                                    ZelAdSdk::StringCipher::Encrypt("<AdConfig/>", "another pass phrase")}) {
        SCOPED_TRACE(body);
        // Without this, the second round's wait would end at once on the first round's success.
        RecordingDelegate::successes.clear();
        // Makes the error line checked below come from this round.
        engine::Debug::ClearCapture();
        engine::testing::TestHttpServer answer;
        answer.Serve("/account.xml", body);
        answer.Start();
        fetchAccount(answer.url("/account.xml"));
        ASSERT_TRUE(waitForAnswer());
        EXPECT_EQ(RecordingDelegate::successes.size(), 1u);
        // The counter reads 2 in both rounds although nothing here resets it, so it does not add
        // up over repeated answers.
        EXPECT_EQ(CorvixAds::isadIDS_loadcounter, 2);
        EXPECT_EQ(Corvixlocal::xmltype, XML::AGlobal);
        EXPECT_FALSE(CorvixAds::isDataRead);
        EXPECT_TRUE(engine::Debug::ContainsSubstring("ZEL SDK::Configuration document not applied: cannot decipher"));
    }
}

// With no network at the start, setConfig halts the SDK without involving the handler's delegate;
// the counter still ends at 1, as after a failed fetch.
TEST_F(ConfigFetch, noNetwork_haltsWithoutRequestAndHidesHomePanel) {
    server.Serve("/account.xml", "unused");
    server.Start();
    auto* scene = engine::GameObject::Create("Startup")->AddComponent<Corvixlocal>();
    engine::GameObject* panel = engine::GameObject::Create("panelhomead");
    scene->panelhomead = panel;
    // The halt finds the panel through this static instance, so it has to be set before the fetch.
    Corvixlocal::Corvixlocal_ins = scene;
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;

    fetchAccount(server.url("/account.xml"));
    // Time passes before the checks so that a delayed request or callback would show up.
    engine.advance(0.5);
    EXPECT_TRUE(CorvixAds::HaltEverything);
    EXPECT_EQ(CorvixAds::isadIDS_loadcounter, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(engine::Debug::Contains("ZEL SDK::Internet not Available. Dont Expect any ads."));
    EXPECT_EQ(server.hits("/account.xml"), 0);
    EXPECT_TRUE(RecordingDelegate::failures.empty());

    // While halted, a late answer changes nothing; without a start-up instance nothing breaks.
    CorvixAds::init(encipher(TestDocument(TestDocument::AccountAttributes()).xml()));
    EXPECT_EQ(CorvixAds::isadIDS_loadcounter, 1);
    Corvixlocal::Corvixlocal_ins = nullptr;
    fetchAccount(server.url("/account.xml"));
    EXPECT_EQ(CorvixAds::isadIDS_loadcounter, 1);
}

// Calls seturl and Package directly so that the network can go away between the two. Unlike the
// halt in setConfig, this later check only logs a line and drops the request.
TEST_F(ConfigFetch, packageWrittenAfterNetworkWentAway_noRequestNoCallback) {
    server.Serve("/account.xml", "unused");
    server.Start();
    Corvixlocal::xmltype = XML::AGlobal;
    CorvixAds::AUR = server.url("/account.xml");
    handler = std::make_shared<NetworkHandler>(delegate);
    handler->seturl();
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    handler->Package("com.ringside.fight");
    engine.advance(0.5);
    EXPECT_TRUE(engine::Debug::Contains("Internet Not Available..."));
    EXPECT_EQ(server.hits("/account.xml"), 0);
    EXPECT_TRUE(RecordingDelegate::failures.empty() && RecordingDelegate::successes.empty());
}

TEST_F(ConfigFetch, delegateDestroyedFirst_noCallbackArrives) {
    // The server waits 200 ms before answering, which leaves time to destroy the delegate while
    // the request is still open.
    server.Handle("/account.xml", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        res.set_content("late", "text/plain");
    });
    server.Start();
    fetchAccount(server.url("/account.xml"));
    engine::Destroy(*host);
    engine.step();
    // Forty rounds of at least 10 ms make 400 ms, twice the server's delay, so the late answer has
    // come in by the time of the checks.
    for (int i = 0; i < 40; ++i) {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(RecordingDelegate::failures.empty() && RecordingDelegate::successes.empty());
    // Zero shows that init ran neither without data, which would leave 1, nor with data, which
    // would leave 2.
    EXPECT_EQ(CorvixAds::isadIDS_loadcounter, 0);
}

// Hands plain XML straight to setDataObj, leaving out the fetch and the cipher.
TEST(ConfigHandOver, setDataObj_parsesFirstFetchedDocumentAndEveryOnlineOne) {
    engine::testing::TestEngine engine;
    ZelAdSdk::UtilsZelSdk::isDebugOn = true;
    Corvixlocal::xmltype = XML::AGlobal;
    // The account document's end step moves on to the online stage when the counter is 2, the
    // value init leaves after receiving data.
    CorvixAds::isadIDS_loadcounter = 2;
    ASSERT_TRUE(CorvixAds::setDataObj(TestDocument(TestDocument::AccountAttributes()).xml()).ok());
    EXPECT_EQ(Corvixlocal::xmltype, XML::Global);

    // A second account document in the same run is not parsed.
    Corvixlocal::xmltype = XML::AGlobal;
    TestDocument second(TestDocument::AccountAttributes());
    // A skipped document also returns ok, so the result alone does not tell whether it was parsed;
    // PackageA below does.
    ASSERT_TRUE(CorvixAds::setDataObj(second.set("PackageA", "http://h/second/com.g.z.png").xml()).ok());
    EXPECT_TRUE(engine::Debug::Contains("ZEL SDK::Data Already Set..."));
    EXPECT_EQ(CorvixAds::PackageA, "http://h/icons/com.g.a.png");

    // An online document is parsed even so.
    Corvixlocal::xmltype = XML::Global;
    TestDocument online(TestDocument::OnlineAttributes());
    ASSERT_TRUE(CorvixAds::setDataObj(online.set("AdmobBanner", "online-banner").xml()).ok());
    EXPECT_EQ(ZelAdSdk::AdIDs::AdmobBannerID, "online-banner");
}

// Without a callback object the event is only logged. With one, a single event makes exactly one
// incentivizeUsers call.
TEST(ConfigHandOver, VideoAdRewardedEvent_rewardsThroughCallbackWhenSet) {
    engine::testing::TestEngine engine;
    ZelAdSdk::UtilsZelSdk::isDebugOn = true;
    CorvixAds::VideoAdRewardedEvent(10);
    EXPECT_TRUE(engine::Debug::Contains("ZEL SDK::CallbackObj is Null..User will not be rewarded."));

    struct Counter : ZelAdSdk::IuserInIcentivizedCallback {
        int calls = 0;
        void incentivizeUsers() override { ++calls; }
    };
    auto counter = std::make_shared<Counter>();
    CorvixAds::callbackObj = counter;
    CorvixAds::VideoAdRewardedEvent(10);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_TRUE(engine::Debug::Contains("ZEL SDK::The Video was successfully shown. User shall be rewarded."));
}

// The id is made on the first call and kept in the preferences. Digits and time run together
// without a separator, so the text has sixteen digits before its colon.
TEST(UniqueID, getUniqueID_stableAcrossReopenedStore) {
    engine::testing::TestEngine engine;
    const std::string first = CorvixAds::getUniqueID();
    // Milliseconds since year 1 (14 digits in this century), then "HH:mm dd MMMM,yyyy" in UTC.
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(\d{14}\d{2}:\d{2} \d{2} [A-Z][a-z]+,\d{4})"))) << first;
    // Read before closing, since the same file has to be opened again.
    const std::string path = engine::PlayerPrefs::path();
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(path);
    EXPECT_EQ(CorvixAds::getUniqueID(), first);
    // Reads the preference itself, which a value merely remembered in memory would not fill.
    EXPECT_EQ(engine::PlayerPrefs::GetString("getUniqueIDs"), first);
}

// Where a fetch may lead: the web anywhere, local files only inside the build's own server folder
// and never after a document that came over the web.
TEST(FetchAddress, aDocumentLeadsOnlyToAddressesItMayReach) {
    struct Case {
        const char* url;
        bool afterWeb;
        const char* base;
        const char* refusal;  // empty: allowed
    };
    // The server-other row begins with the same characters as the base, so a plain prefix
    // comparison would let it through. The two rows with parent steps, one of them
    // percent-encoded, start inside the folder and leave it. With a web address as base there is
    // no local folder, so a file address is refused.
    const Case cases[] = {
        {"http://ads.example/online.xml", false, "file:///b/server", ""},
        {"https://ads.example/online.xml", true, "file:///b/server", ""},
        {"file:///b/server/account.xml", false, "file:///b/server", ""},
        {"file:///b/server/account.xml", true, "file:///b/server",
         "A document from the web may not lead to a local file"},
        {"file:///etc/hostname", false, "file:///b/server", "outside the build's server folder"},
        {"file:///b/server/../../etc/hostname", false, "file:///b/server", "outside the build's server folder"},
        {"file:///b/server/%2E%2e/secret", false, "file:///b/server", "outside the build's server folder"},
        {"file:///b/server-other/account.xml", false, "file:///b/server", "outside the build's server folder"},
        {"file:///b/server/account.xml", false, "https://ads.example", "outside the build's server folder"},
        {"javascript:alert(1)", false, "file:///b/server", "Unsupported protocol: javascript"},
        {"", false, "file:///b/server", "Unsupported protocol: none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string refusal = ZelAdSdk::detail::RefusedFetchAddress(c.url, c.afterWeb, c.base);
        // Allowed rows need an exact comparison: searching for an empty text succeeds in any
        // string, so the other branch would accept every refusal.
        if (*c.refusal == '\0') {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        }
    }
}

// The first document comes over HTTP and moves the stage to online. The second fetch then uses UR,
// and its file address is refused although it lies in the permitted folder.
TEST_F(ConfigFetch, afterADocumentFromTheWebALocalAddressFailsUnread) {
    server.Serve("/account.xml", encipher(TestDocument(TestDocument::AccountAttributes()).xml()));
    server.Start();
    fetchAccount(server.url("/account.xml"));
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(RecordingDelegate::successes.size(), 1u);

    // The online address now names a file of the build's own server folder.
    CorvixAds::UR = std::string(ZelAdSdk::detail::DocumentServerBase()) + "/online.xml";
    // Cleared so that the next wait is for the second fetch.
    RecordingDelegate::successes.clear();
    handler = std::make_shared<NetworkHandler>(delegate);
    CorvixAds::setConfig(true, AGameUtils::PACKAGE_NAME, AGameUtils::PRODUCT_NAME, "1", handler,
                         CorvixAds::ScreenOrientation_Landscape);
    // A success would end the wait too, hence the extra look at the failures.
    ASSERT_TRUE(waitForAnswer() && !RecordingDelegate::failures.empty());
    EXPECT_EQ(RecordingDelegate::failures.back(), "A document from the web may not lead to a local file");
    EXPECT_TRUE(RecordingDelegate::successes.empty());
}

// The refusal reaches the delegate as an ordinary failure. The missing "WWW Ok!" line matters
// because that line would quote the file's content.
TEST_F(ConfigFetch, aLocalFileOutsideTheServerFolderIsNeverReadOrLogged) {
    fetchAccount("file:///etc/hostname");
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(RecordingDelegate::failures.size(), 1u);
    EXPECT_EQ(RecordingDelegate::failures[0], "Local files outside the build's server folder may not be fetched");
    EXPECT_FALSE(engine::Debug::ContainsSubstring("WWW Ok!"));
}

TEST_F(ConfigFetch, outsideTextInTheFetchLinesCannotForgeALine) {
    // The body holds a line break followed by the SDK's own success line, then a terminal control
    // sequence and a long tail.
    const std::string body = "<x/>\nZEL SDK::Successfully Read::::\x1b[2J" + std::string(100000, 'p');
    server.Serve("/account.xml", body);
    server.Serve("/missing", "", 404, "text/html");
    server.Start();
    fetchAccount(server.url("/account.xml"));
    ASSERT_TRUE(waitForAnswer());
    // What precedes the letters p is 39 bytes long, so 25 of them fill the quote up to 64, and the
    // size reads 100039. The cut counts raw bytes: the line break is one byte there, though it is
    // logged as two characters.
    EXPECT_TRUE(engine::Debug::Contains("ZEL SDK::WWW Ok!: <x/>\\nZEL SDK::Successfully Read::::\\x1b[2J" +
                                        std::string(64 - body.find('p'), 'p') + "... (" + std::to_string(body.size()) +
                                        " bytes)"));
    // Contains matches whole lines. The phrase does occur inside the quoted body, but no captured
    // line consists of it.
    EXPECT_FALSE(engine::Debug::Contains("ZEL SDK::Successfully Read::::"));
    for (const std::string& line : engine::Debug::CapturedTexts())
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line.substr(0, 200);
}
