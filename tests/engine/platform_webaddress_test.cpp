// The web request's address rule: which addresses a caller whose addresses come from outside may
// fetch (http and https always, file: as the rule allows, an address without a scheme only as a
// file of the rule's folder), and a refused address failing at once with the rule's sentence
// while an allowed one is fetched for real.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/testing/TestEngine.h"

using engine::WebAddressRefusal;
using engine::WebAddressRule;

namespace {

// Without a base, files = true admits any file address; with one, only those below it. Without a
// folder, an address that has no scheme is refused.
WebAddressRule Rule(bool files, std::optional<std::string> base, std::optional<std::string> folder = std::nullopt) {
    WebAddressRule rule;
    rule.files = files;
    rule.fileBase = std::move(base);
    rule.relativeFolder = std::move(folder);
    return rule;
}

}  // namespace

TEST(WebAddressRule, allowsTheWebAlwaysAndLocalFilesOnlyAsTheRuleSays) {
    const WebAddressRule open = Rule(true, std::nullopt);
    const WebAddressRule inServer = Rule(true, "file:///app/server");
    // With files = false the base does not matter: even an address inside it is refused as
    // LocalFile.
    const WebAddressRule afterWeb = Rule(false, "file:///app/server");
    const WebAddressRule gifs = Rule(false, "file:///app/server", "/app/data");
    // The near misses matter most. /app/server-other begins with the base's text but is a sibling
    // folder, so a bare prefix comparison would admit it. %2E%2e is an encoded "..", so dots must
    // be recognised after decoding. The rows refer to the rules above, which must outlive the
    // table.
    const struct {
        const char* name;
        const WebAddressRule& rule;
        const char* address;
        WebAddressRefusal refusal;
        const char* url;  // what is requested when allowed
    } cases[] = {
        {"http", afterWeb, "http://ads.example/a.png", WebAddressRefusal::None, "http://ads.example/a.png"},
        {"https in capitals", afterWeb, "HTTPS://ads.example/a.png", WebAddressRefusal::None,
         "HTTPS://ads.example/a.png"},
        {"file anywhere", open, "file:///etc/hostname", WebAddressRefusal::None, "file:///etc/hostname"},
        {"file inside the base", inServer, "file:///app/server/icons/a.png", WebAddressRefusal::None,
         "file:///app/server/icons/a.png"},
        {"file outside the base", inServer, "file:///etc/hostname", WebAddressRefusal::OutsideFileBase, ""},
        {"file beside the base", inServer, "file:///app/server-other/a.png", WebAddressRefusal::OutsideFileBase, ""},
        {"file climbing out", inServer, "file:///app/server/../../etc/hostname", WebAddressRefusal::OutsideFileBase,
         ""},
        {"file climbing out encoded", inServer, "file:///app/server/%2E%2e/secret", WebAddressRefusal::OutsideFileBase,
         ""},
        {"the base itself", inServer, "file:///app/server/", WebAddressRefusal::OutsideFileBase, ""},
        {"a base that is no file address", Rule(true, "https://ads.example"), "file:///app/server/a.png",
         WebAddressRefusal::OutsideFileBase, ""},
        {"file after a web document", afterWeb, "file:///app/server/a.png", WebAddressRefusal::LocalFile, ""},
        {"ftp", open, "ftp://ads.example/a.png", WebAddressRefusal::Scheme, ""},
        {"javascript", open, "javascript:alert(1)", WebAddressRefusal::Scheme, ""},
        {"market", open, "market://details?id=com.game", WebAddressRefusal::Scheme, ""},
        {"no scheme without a folder", open, "gif/a.gif", WebAddressRefusal::Scheme, ""},
        {"empty", open, "", WebAddressRefusal::Scheme, ""},
        {"gif of the app's data", gifs, "gif/a.gif", WebAddressRefusal::None, "file:///app/data/gif/a.gif"},
        {"gif climbing out of the app's data", gifs, "gif/../../etc/passwd", WebAddressRefusal::OutsideRelativeFolder,
         ""},
        {"gif by absolute path", gifs, "/etc/passwd", WebAddressRefusal::OutsideRelativeFolder, ""},
        {"gif over the web", gifs, "https://ads.example/a.gif", WebAddressRefusal::None, "https://ads.example/a.gif"},
        {"gif file after a web document", gifs, "file:///app/data/gif/a.gif", WebAddressRefusal::LocalFile, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = c.rule.Check(c.address);
        EXPECT_EQ(checked.refusal, c.refusal);
        // A refused address leaves url empty, so a caller that ignores the refusal has nothing to
        // request.
        EXPECT_EQ(checked.url, c.url);
        // Comparing the two booleans checks both directions: an allowed address has no
        // explanation, and a refused one has some.
        EXPECT_EQ(WebAddressRule::Explain(checked).empty(), checked.allowed());
    }
    // The sentence names the refused scheme, or "none" when the address has no scheme at all.
    EXPECT_EQ(WebAddressRule::Explain(open.Check("ftp://x")), "Unsupported protocol: ftp");
    EXPECT_EQ(WebAddressRule::Explain(open.Check("")), "Unsupported protocol: none");
}

namespace {

// A request is awaited inside a coroutine, and coroutines run on a behaviour, so this one hosts a
// single fetch and keeps the request where the test can poll it.
struct Fetch : engine::MonoBehaviour {
    using MonoBehaviour::MonoBehaviour;
    std::shared_ptr<engine::WebRequest> request;
    // Both parameters are taken by value: the coroutine keeps its own copies across suspension,
    // while references could outlive the caller's variables.
    engine::Routine run(std::string address, WebAddressRule rule) {
        // Stored before the first suspension, so the test can see the request while it is still
        // running.
        request = engine::WebRequest::Get(address, engine::WebRequest::defaultLimits, rule);
        co_await *request;
    }
};

}  // namespace

TEST(WebAddressRule, aRequestFollowsItsRule) {
    engine::testing::TestEngine t;
    const auto folder = t.persistentDir() / "data";
    std::filesystem::create_directories(folder / "gif");
    std::ofstream(folder / "gif" / "a.gif", std::ios::binary) << "GIF89a";
    // The file really exists, so an empty body in the refused cases comes from the rule and not
    // from a missing file.
    std::ofstream(t.persistentDir() / "secret.txt") << "secret";
    const WebAddressRule rule = Rule(false, std::nullopt, folder.string());
    const struct {
        const char* address;
        const char* body;
        const char* error;
    } cases[] = {
        {"gif/a.gif", "GIF89a", ""},
        {"gif/../../secret.txt", "", "Address outside the app's data"},
        {"file://", "", "Local files may not be fetched"},
        {"gopher://127.0.0.1/", "", "Unsupported protocol: gopher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // A fresh host for each case starts with a null request, so the wait below cannot mistake
        // the previous case's finished request for its own.
        auto* host = engine::GameObject::Create("Fetch")->AddComponent<Fetch>();
        std::string address = c.address;
        if (address == "file://") address += (t.persistentDir() / "secret.txt").string();
        host->StartCoroutine(host->run(address, rule));
        // Steps until the request is done, at most 100 times. The null check covers a coroutine
        // that has not yet created it, and the assertion after the loop guards the reads below.
        for (int i = 0; i < 100 && !(host->request && host->request->isDone()); ++i) t.step();
        ASSERT_TRUE(host->request && host->request->isDone());
        EXPECT_EQ(host->request->error(), c.error);
        EXPECT_EQ(host->request->text(), c.body);
    }
}
