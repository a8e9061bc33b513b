// Web requests through the frame loop against a real server on loopback: answers, errors, and the
// bounds that end a hanging, dripping or endless answer.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/testing/TestEngine.h"
#include "engine/testing/TestHttpServer.h"

using namespace engine;

namespace {

// Sends web requests from a coroutine on a game object and checks what comes back from loopback
// servers, local files and failing connections. Fetcher starts a request, suspends on it, and
// copies the result into its outcome when a later frame resumes it; the tests step frames until
// outcome.done is set or their own bound runs out. Servers answer on other threads, so the loops
// sleep briefly between frames. One fetcher serves several requests in a test, so outcome must be
// cleared before each new one. The address tests need no server: they watch the log and a script
// that stands in for the system opener.
struct Outcome {
    bool done = false;
    std::string error;
    long status = 0;
    std::string body;
};

class Fetcher : public MonoBehaviour {
public:
    Outcome outcome;
    // Kept as a member so a test can look at the bytes received while the request is still
    // running. The next fetch replaces it.
    std::shared_ptr<WebRequest> request;
    // Takes the address by value because the coroutine outlives the call, and callers pass
    // temporary strings.
    Routine fetch(std::string url, WebRequest::Limits limits = WebRequest::defaultLimits) {
        request = WebRequest::Get(url, limits);
        co_await *request;
        // Filled only after the request has ended, so once done is true the other fields belong to
        // the same answer.
        outcome = {true, request->error(), request->responseCode(), request->text()};
    }
};

class Web : public ::testing::Test {
protected:
    engine::testing::TestEngine t;
    engine::testing::TestHttpServer server;
    // Not owned here: the component belongs to its game object, and the pointer is dead once that
    // object is destroyed.
    Fetcher* fetcher = nullptr;
    // Ends the endless answers when the test is over.
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    // TearDown runs before the fixture's members are destroyed, so handlers still looping see the
    // flag before the server goes away.
    void TearDown() override { *stop = true; }
    void SetUp() override {
        server.Serve("/doc", "<Root>hello</Root>");
        server.Serve("/missing", "<html>no such page</html>", 404, "text/html");
        server.Handle("/slow", [](const auto&, auto& res) {
            // Long enough for the request to be in flight still after the two frames that the
            // cancelling test steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        server.Start();
        fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    }
    // Runs frames until the request is answered (bounded), sleeping a little so the server thread runs.
    void runUntilDone() {
        // Gives up after 400 rounds, at least 800 ms of sleeping, without reporting anything.
        // Callers have to check outcome.done or the result themselves.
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
    // An HTTP error status fills the error text and still delivers the body.
    std::vector<Case> cases = {
        {"/doc", "", 200, "<Root>hello</Root>"},
        {"/missing", "404 Not Found", 404, "<html>no such page</html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Without this, done would still be true from the case before and runUntilDone would
        // return at once.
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
    // Nothing is expected to listen on port 1, so the connection is refused quickly instead of
    // timing out.
    fetcher->StartCoroutine(fetcher->fetch("http://127.0.0.1:1/doc"));
    runUntilDone();
    ASSERT_TRUE(fetcher->outcome.done);
    EXPECT_NE(fetcher->outcome.error.find("Failed to connect to 127.0.0.1 port 1"), std::string::npos)
        << fetcher->outcome.error;
}

TEST_F(Web, fileUrlsReadLocalFilesAndMissingFilesFail) {
    auto path = t.persistentDir() / "doc.txt";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the request reads it.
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
    // A numeric address needs no name lookup, so this text comes from the offline switch; the hit
    // count of 0 confirms that no request went out.
    EXPECT_EQ(fetcher->outcome.error, "Could not resolve host: 127.0.0.1");
    EXPECT_EQ(server.hits("/doc"), 0);
}

TEST_F(Web, requestStillRunningWhenItsHostIsDestroyedIsCancelled) {
    fetcher->StartCoroutine(fetcher->fetch(server.url("/slow")));
    t.step(2);
    EXPECT_EQ(WebRequest::openCount(), 1);
    // The fetcher goes with its object, so from here on the test looks only at WebRequest's own
    // count of open requests.
    Destroy(&fetcher->gameObject());
    t.step(1);
    EXPECT_EQ(WebRequest::openCount(), 0);
    // Waits past the handler's 300 ms, so a late answer would have arrived by the time the last
    // frames run.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    t.step(3);  // nothing resumes into the freed host
}

TEST_F(Web, unsupportedSchemesFailAtOnce) {
    fetcher->StartCoroutine(fetcher->fetch("ftp://127.0.0.1/x"));
    // A single frame must be enough: the scheme is turned down without waiting for any network.
    t.step(1);
    EXPECT_TRUE(fetcher->outcome.done);
    EXPECT_NE(fetcher->outcome.error.find("Unsupported protocol"), std::string::npos);
}

TEST(ApplicationUrls, openUrlRecordsEveryAddressAndLogsIt) {
    engine::testing::TestEngine t;
    Application::OpenURL("market://details?id=com.example.game");
    Application::OpenURL("javascript:alert(1)");
    // Both addresses are listed, the javascript one included, so being in this list does not mean
    // an address was handed to an opener.
    ASSERT_EQ(Application::openedURLs().size(), 2u);
    EXPECT_TRUE(Debug::Contains("OpenURL: market://details?id=com.example.game"));
}

namespace {

// Finished children of this process nobody has reaped.
int zombieChildren() {
    int count = 0;
    for (auto& e : std::filesystem::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        // Only the all-digit entries of /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(e.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto close = stat.rfind(')');
        // A process can vanish between the listing and the read. Its stat text is then empty, has
        // no parenthesis, and is passed over.
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        // The program name stands in parentheses and may itself hold spaces or ')', so reading
        // starts after the last one. From "12 (a) b) Z 7" this takes state Z and parent 7.
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && state == 'Z' && ppid == getpid())
            ++count;
    }
    return count;
}

// The temporary stream is closed before the mode changes, so the script is complete by the time it
// can be run.
void writeScript(const std::filesystem::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    std::filesystem::permissions(path, std::filesystem::perms(0755));
}

}  // namespace

TEST(ApplicationUrls, theSystemOpenerGetsTheAddressAsOneArgumentAndIsReapedWhenItEnds) {
    engine::testing::TestEngine t;
    namespace fs = std::filesystem;
    const fs::path fixed = t.persistentDir() / "system", onPath = t.persistentDir() / "path";
    fs::create_directories(fixed);
    fs::create_directories(onPath);
    const fs::path out = t.persistentDir() / "opened.txt";
    // Writes the argument count and the first argument, so "1|" in the output proves that the
    // address came as one piece. The sleep makes the script run on for a while, which gives the
    // reaping check something to catch.
    writeScript(fixed / "xdg-open", "sleep 0.2; printf '%s|%s\\n' \"$#\" \"$1\" >> '" + out.string() + "'\n");
    writeScript(onPath / "xdg-open", "echo planted >> '" + out.string() + "'\n");
    // Puts the second script first on PATH. If the opener were looked up there, "planted" would
    // turn up in the output.
    setenv("PATH", (onPath.string() + ":" + std::getenv("PATH")).c_str(), 1);
    // The first folder does not exist, so the search has to move on to the second.
    Application::urlOpenerFolders = {(t.persistentDir() / "missing").string(), fixed.string()};
    Application::hasDisplay = true;

    // Holds a space, a semicolon, an ampersand and a command substitution. A shell would split or
    // run these, so they must arrive unchanged.
    const std::string address = "https://example.com/a b?q=1;touch /tmp/x&y=$(id)";
    Application::OpenURL(address);
    // The address with a line break must not reach the opener. It is still logged, with the break
    // escaped.
    Application::OpenURL("https://example.com/\nOpenURL: forged");
    Application::OpenURL("market://details?id=com.example.game");

    std::string opened;
    // Waits up to about 3 s for two lines, since only two of the three addresses are expected to
    // be opened. The scripts run side by side, so the checks below do not depend on their order.
    for (int i = 0; i < 300 && std::count(opened.begin(), opened.end(), '\n') < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        opened.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(opened.find("1|" + address + "\n"), std::string::npos) << opened;
    EXPECT_NE(opened.find("1|market://details?id=com.example.game\n"), std::string::npos) << opened;
    EXPECT_EQ(opened.find("planted"), std::string::npos);
    EXPECT_EQ(opened.find("forged"), std::string::npos);
    EXPECT_TRUE(Debug::Contains("OpenURL: https://example.com/\\nOpenURL: forged"));
    // Contains has to match a whole log entry here: the escaped entry ends in this very text, so a
    // substring search would find it.
    EXPECT_FALSE(Debug::Contains("OpenURL: forged"));
    int zombies = 0;
    // Reaping need not happen the moment a script ends, so the count is polled for up to about 3
    // s. It covers all children of the test process, not just the openers.
    for (int i = 0; i < 300 && (zombies = zombieChildren()) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(zombies, 0);
    // The flag is static in Application and would otherwise carry over into later tests.
    Application::hasDisplay = false;
}

namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr const char* kRaw = "application/octet-stream";

// The test server compresses text on the fly and its compressor holds data back; these answers
// (not text, marked as sent as they are) leave byte by byte as they are written.
void sendUncompressed(httplib::Response& res) { res.set_header("Content-Encoding", "identity"); }

// Serves `total` bytes of 'x' in 64 KiB pieces, sent again and again (nothing of that size is
// held in memory), with a declared length or chunked.
void serveEndless(engine::testing::TestHttpServer& server, const std::string& path, std::size_t total, bool declared,
                  std::shared_ptr<std::atomic<bool>> stop) {
    server.Handle(path, [total, declared, stop](const httplib::Request&, httplib::Response& res) {
        sendUncompressed(res);
        // Shared by the provider's copies, so the one buffer lives as long as the answer being
        // sent.
        auto piece = std::make_shared<std::string>(64 * 1024, 'x');
        auto provide = [piece, total, stop](std::size_t offset, httplib::DataSink& sink) {
            // Returning false makes the server abandon the answer, which lets its thread finish
            // when the test ends.
            if (*stop) return false;
            // Cuts the last piece to what is left: with 1000 bytes to go, it sends 1000 and not
            // 65536.
            std::size_t n = std::min(piece->size(), total - offset);
            return sink.write(piece->data(), n);
        };
        if (declared) {
            res.set_content_provider(total, kRaw, [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                return provide(offset, sink);
            });
        } else {
            res.set_chunked_content_provider(kRaw, [provide, total](std::size_t offset, httplib::DataSink& sink) {
                // A chunked answer has no declared length, so the provider itself must signal the
                // end through done().
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                return provide(offset, sink);
            });
        }
    });
}

}  // namespace

// Each fault ends in the failure the limits name, within the limit plus a little slack. The
// limits are the request's own, small so the table runs in seconds.
TEST_F(Web, hangingDrippingAndEndlessAnswersFailWithinTheirBounds) {
    server.Handle("/hang", [stop = stop](const auto&, auto& res) {
        // Sends nothing for up to 30 s, far beyond the limits set below, but looks at the flag
        // every 10 ms so the server can shut down.
        for (int i = 0; i < 3000 && !*stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("too late", "text/plain");
    });
    server.Handle("/drip", [stop = stop](const auto&, httplib::Response& res) {
        sendUncompressed(res);
        res.set_chunked_content_provider(kRaw, [stop](std::size_t, httplib::DataSink& sink) {
            // One byte every 200 ms is about 5 bytes per second, well under the limit of 1000,
            // although the connection is not idle.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return !*stop && sink.write("d", 1);
        });
    });
    server.Handle("/steady", [stop = stop](const auto&, httplib::Response& res) {
        sendUncompressed(res);
        res.set_chunked_content_provider(kRaw, [stop](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::string piece(4096, 's');  // 200 KiB/s: never too slow, never ending
            return !*stop && sink.write(piece.data(), piece.size());
        });
    });
    // 128 times the 8 MiB allowed, so a client that ignored the size limit would be plain to see.
    const std::size_t oneGiB = std::size_t{1} << 30;
    serveEndless(server, "/gib-chunked", oneGiB, false, stop);
    serveEndless(server, "/gib-declared", oneGiB, true, stop);

    WebRequest::Limits limits;
    limits.connectTimeoutMs = 1000;
    limits.lowSpeedBytesPerSecond = 1000;
    // Two seconds below the minimum speed end a request, before the 4 s total can. This is how the
    // slow cases and the steady one are told apart by their error text.
    limits.lowSpeedSeconds = 2;
    limits.totalTimeoutMs = 4000;
    // 8 << 20 is 8388608, the number the expected messages quote. The steady answer sends at most
    // about 800 KiB in its 4 s, so it runs into the time limit and not this one.
    limits.maxBytes = 8 << 20;
    struct Case {
        const char* path;
        const char* errorPart;
        double boundSeconds;
    };
    const Case cases[] = {
        {"/gib-chunked", "Response too large: more than 8388608 bytes", 0.5},
        {"/gib-declared", "Response too large: more than 8388608 bytes", 0.5},
        {"/hang", "Operation too slow", 2.0},
        {"/drip", "Operation too slow", 2.0},
        {"/steady", "Operation timed out after 4", 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fetcher->outcome = {};
        const auto start = Stopwatch::now();
        fetcher->StartCoroutine(fetcher->fetch(server.url(c.path), limits));
        // Has its own bound of 15 s because runUntilDone may give up before the 4 s limit is
        // reached. A limit that does not work then fails the test instead of hanging it.
        while (!fetcher->outcome.done && Stopwatch::now() - start < std::chrono::seconds(15)) {
            t.step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const double seconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
        ASSERT_TRUE(fetcher->outcome.done) << "no answer after " << seconds << " s";
        EXPECT_NE(fetcher->outcome.error.find(c.errorPart), std::string::npos)
            << fetcher->outcome.error << " " << fetcher->outcome.body.size() << " bytes after " << seconds;
        // Two seconds of slack cover slow machines while still catching a request that missed its
        // limit and ended by a later one.
        EXPECT_LT(seconds, c.boundSeconds + 2.0);
        // Even a failed request may not have kept more than the limit.
        EXPECT_LE(fetcher->outcome.body.size(), limits.maxBytes)
            << fetcher->request->data().size() << " bytes after " << seconds;
    }
}

TEST_F(Web, aLargeAnswerArrivesOverSeveralFramesWithinEachFramesBudget) {
    std::string body(1 << 20, 'b');
    // Marks each 4096-byte block with a letter, 'a' at 0, 'b' at 4096, and 'a' again at 106496, so
    // lost or swapped pieces change the body and not just its length.
    for (std::size_t i = 0; i < body.size(); i += 4096) body[i] = static_cast<char>('a' + (i / 4096) % 26);
    server.Serve("/big", body);
    WebRequest::bytesPerFrame = 64 * 1024;
    fetcher->StartCoroutine(fetcher->fetch(server.url("/big")));
    std::size_t seen = 0;
    int framesWithData = 0;
    for (int i = 0; i < 2000 && !fetcher->outcome.done; ++i) {
        t.step(1);
        // Read after each single frame, so the difference from the last value is what that frame
        // took in.
        std::size_t now = fetcher->request->data().size();
        // curl hands over at most one buffer past the budget before it is paused.
        EXPECT_LE(now - seen, WebRequest::bytesPerFrame + CURL_MAX_WRITE_SIZE);
        if (now > seen) ++framesWithData;
        seen = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(fetcher->outcome.done);
    EXPECT_EQ(fetcher->outcome.error, "");
    EXPECT_TRUE(fetcher->outcome.body == body);
    // At 64 KiB plus one 16 KiB buffer a frame, 1 MiB needs at least 13 frames with data. Asking
    // for 8 leaves room while ruling out delivery in one go.
    EXPECT_GE(framesWithData, 8);
}

// httplib writes its own reason phrases, so a raw socket plays the hostile server.
TEST_F(Web, aServersStatusTextReachesTheErrorEscaped) {
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The port stays 0, so the kernel picks a free one; getsockname reads it back for the address
    // below.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    // The socket is listening already, so the request cannot be refused even if this thread starts
    // late.
    std::thread peer([listener] {
        int c = ::accept(listener, nullptr, nullptr);
        char buf[4096];
        (void)!::read(c, buf, sizeof buf);
        // The reason phrase carries an ESC and a BEL, as a terminal title sequence would. The
        // length sent is one less than the array, to leave out its closing zero byte.
        const char answer[] = "HTTP/1.1 404 Gone\x1b]0;owned\x07 away\r\nContent-Length: 0\r\n\r\n";
        (void)!::write(c, answer, sizeof answer - 1);
        ::close(c);
    });
    fetcher->StartCoroutine(fetcher->fetch("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x"));
    runUntilDone();
    // The peer thread still uses the listener in accept, so it is joined before the socket is
    // closed.
    peer.join();
    ::close(listener);
    ASSERT_TRUE(fetcher->outcome.done);
    EXPECT_EQ(fetcher->outcome.error, "404 Gone\\x1b]0;owned\\x07 away");
}

namespace {

// A loopback port whose accept queue is full: the kernel drops every further handshake, so a
// connect to it never completes (as with a host that drops packets).
struct FullBacklogPort {
    int listener = -1;
    std::vector<int> fillers;
    // Stays 0 unless the socket, bind, listen and getsockname calls all succeed, so the test can
    // tell whether the port is usable.
    int port = 0;
    FullBacklogPort() {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        socklen_t len = sizeof addr;
        // Stops at the first call that fails, which leaves errno for the test's message.
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(listener, 0) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port = ntohs(addr.sin_port);
        // Nobody accepts: a backlog of 0 holds one connection; the others stay half-open.
        for (int i = 0; i < 3; ++i) {
            // Non-blocking, so connect returns at once; a blocking one would hang here as soon as
            // the queue is full.
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            // The descriptors are kept open, since closing them could free the queue for the
            // request under test.
            fillers.push_back(fd);
        }
        // Lets the handshakes settle, so the queue is full before the test connects.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ~FullBacklogPort() {
        for (int fd : fillers) ::close(fd);
        if (listener >= 0) ::close(listener);
    }
};

}  // namespace

// The total timeout is far away: only the connect timeout can end this request.
TEST_F(Web, connectThatNeverCompletes_failsAtTheConnectTimeout) {
    FullBacklogPort blocked;
    ASSERT_GT(blocked.port, 0) << std::strerror(errno);
    WebRequest::Limits limits;
    // The connect limit is 1 s and the total 60 s, so a result within the 10 s checked below can
    // come only from the first.
    limits.connectTimeoutMs = 1000;
    limits.totalTimeoutMs = 60000;
    const auto start = Stopwatch::now();
    fetcher->StartCoroutine(fetcher->fetch("http://127.0.0.1:" + std::to_string(blocked.port) + "/doc", limits));
    while (!fetcher->outcome.done && Stopwatch::now() - start < std::chrono::seconds(30)) {
        t.step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double seconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
    ASSERT_TRUE(fetcher->outcome.done) << "no answer after " << seconds << " s";
    // curl words it by where the deadline caught the connect: "Connection timeout after 1000 ms" or
    // "Failed to connect to 127.0.0.1 port N after 1000 ms: Timeout was reached".
    std::string error = fetcher->outcome.error;
    // The two wordings differ in their capitals, so the text is lowered before the search. The
    // cast matters because tolower is undefined for negative char values.
    for (char& c : error) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(error.find("connect"), std::string::npos) << fetcher->outcome.error;
    EXPECT_NE(error.find("timeout"), std::string::npos) << fetcher->outcome.error;
    EXPECT_LT(seconds, 10.0);
}
