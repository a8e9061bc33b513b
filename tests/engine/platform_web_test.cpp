// Web requests through the frame loop against a real server on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "engine/testing/TestEngine.h"
#include "engine/testing/TestHttpServer.h"

using namespace engine;

namespace {

struct Outcome {
    bool done = false;
    std::string error;
    long status = 0;
    std::string body;
};

class Fetcher : public MonoBehaviour {
public:
    Outcome outcome;
    Routine fetch(std::string url) {
        auto request = WebRequest::Get(url);
        co_await *request;
        outcome = {true, request->error(), request->responseCode(), request->text()};
    }
};

class Web : public ::testing::Test {
protected:
    engine::testing::TestEngine t;
    engine::testing::TestHttpServer server;
    Fetcher* fetcher = nullptr;
    void SetUp() override {
        server.Serve("/doc", "<Root>hello</Root>");
        server.Serve("/missing", "<html>no such page</html>", 404, "text/html");
        server.Handle("/slow", [](const auto&, auto& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        server.Start();
        fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    }
    // Runs frames until the request is answered (bounded), sleeping a little so the server thread runs.
    void runUntilDone() {
        for (int i = 0; i < 400 && !fetcher->outcome.done; ++i) {
            t.step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

}  // namespace

TEST_F(Web, answersArriveOnLaterFramesWithBodyStatusAndErrorText) {
    struct Case {
        std::string path;
        std::string error;
        long status;
        std::string body;
    };
    std::vector<Case> cases = {
        {"/doc", "", 200, "<Root>hello</Root>"},
        {"/missing", "404 Not Found", 404, "<html>no such page</html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fetcher->outcome = {};
        fetcher->StartCoroutine(fetcher->fetch(server.url(c.path)));
        EXPECT_FALSE(fetcher->outcome.done);  // never answered inside the call
        runUntilDone();
        ASSERT_TRUE(fetcher->outcome.done);
        EXPECT_EQ(fetcher->outcome.error, c.error);
        EXPECT_EQ(fetcher->outcome.status, c.status);
        EXPECT_EQ(fetcher->outcome.body, c.body);
    }
}

TEST_F(Web, refusedPortIsAnErrorWithCurlsText) {
    fetcher->StartCoroutine(fetcher->fetch("http://127.0.0.1:1/doc"));
    runUntilDone();
    ASSERT_TRUE(fetcher->outcome.done);
    EXPECT_NE(fetcher->outcome.error.find("Failed to connect to 127.0.0.1 port 1"), std::string::npos)
        << fetcher->outcome.error;
}

TEST_F(Web, fileUrlsReadLocalFilesAndMissingFilesFail) {
    auto path = t.persistentDir() / "doc.txt";
    std::ofstream(path) << "local text";
    fetcher->StartCoroutine(fetcher->fetch("file://" + path.string()));
    runUntilDone();
    EXPECT_EQ(fetcher->outcome.error, "");
    EXPECT_EQ(fetcher->outcome.body, "local text");
    fetcher->outcome = {};
    fetcher->StartCoroutine(fetcher->fetch("file://" + (t.persistentDir() / "none.txt").string()));
    runUntilDone();
    EXPECT_TRUE(fetcher->outcome.done);
    EXPECT_FALSE(fetcher->outcome.error.empty());
}

TEST_F(Web, offlineHostFailsWebRequestsLikeAMissingNetwork) {
    Application::offline = true;
    fetcher->StartCoroutine(fetcher->fetch(server.url("/doc")));
    runUntilDone();
    EXPECT_EQ(fetcher->outcome.error, "Could not resolve host: 127.0.0.1");
    EXPECT_EQ(server.hits("/doc"), 0);
}

TEST_F(Web, requestStillRunningWhenItsHostIsDestroyedIsCancelled) {
    fetcher->StartCoroutine(fetcher->fetch(server.url("/slow")));
    t.step(2);
    EXPECT_EQ(WebRequest::openCount(), 1);
    Destroy(&fetcher->gameObject());
    t.step(1);
    EXPECT_EQ(WebRequest::openCount(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    t.step(3);  // nothing resumes into the freed host
}

TEST_F(Web, unsupportedSchemesFailAtOnce) {
    fetcher->StartCoroutine(fetcher->fetch("ftp://127.0.0.1/x"));
    t.step(1);
    EXPECT_TRUE(fetcher->outcome.done);
    EXPECT_NE(fetcher->outcome.error.find("Unsupported protocol"), std::string::npos);
}

TEST(ApplicationUrls, openUrlRecordsEveryAddressAndLogsIt) {
    engine::testing::TestEngine t;
    Application::OpenURL("market://details?id=com.example.game");
    Application::OpenURL("javascript:alert(1)");
    ASSERT_EQ(Application::openedURLs().size(), 2u);
    EXPECT_TRUE(Debug::Contains("OpenURL: market://details?id=com.example.game"));
}
