// The GIF cache and loader against the shipped house GIFs on a loopback server: what is stored,
// what a later run reads back, the one-at-a-time downloads, a view that asked early, and stored
// sets that are incomplete or damaged.
#include <gtest/gtest.h>

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/ui/RawImage.h"
#include "houseads/MyGifHandler.h"
#include "houseads/detail/GifDescription.h"
#include "houseads/detail/GifFrameStore.h"
#include "tests/houseads/HouseAdServer.h"

using houseads::MyGifHandler;
using ZelAdSdk::CorvixAds;

namespace {

const std::string kKick = "com.ringside.kickboxer";
const std::string kRobot = "com.ringside.robotarena";

// Members are built in this order and destroyed in reverse, so the loopback server goes away
// before the engine. Tests get a fixture of their own, and with it their own server hit counts.
struct GifCacheFixture : ::testing::Test {
    engine::testing::TestEngine engine;
    engine::testing::TestHttpServer server;

    // The shipped files are registered before the server starts. Some tests add further answers
    // with Serve once it is running.
    GifCacheFixture() {
        housetest::ServeShipped(server);
        server.Start();
    }
    std::string gifUrl(const std::string& name) { return server.url("/gif/" + name + ".gif"); }
    // The address list is static state in CorvixAds, so it is set before the loader component
    // exists. The single step lets the new component begin; callers then wait with loaded().
    MyGifHandler* startLoader(std::vector<std::string> addresses) {
        CorvixAds::arlistgif = std::move(addresses);
        auto* go = engine::GameObject::Create("GifHandler");
        auto* handler = go->AddComponent<MyGifHandler>();
        engine.step();
        return handler;
    }
    // A GIF in allGifs is not enough to wait for, because its frames are stored off the main
    // thread. The loader must also be idle and both the decoder and the frame store must have
    // nothing pending, or a test that looks at files next could see a half-written set. The count
    // is a minimum, not an exact number.
    bool loaded(MyGifHandler* h, std::size_t count) {
        return housetest::StepUntil(engine, [&] {
            return h->Gifs->allGifs.size() >= count && !h->IsLoadingAnyFromOuterSpace &&
                   !h->IsLoadingAnyFromPersistance && services::GifDecoder::pendingCount() == 0 &&
                   houseads::detail::GifFrameStore::pendingCount() == 0;
        });
    }
    // A later run of the app: the loader object made again over the same persistent folder.
    MyGifHandler* restart(MyGifHandler* old) {
        // The old object is destroyed at once and the static instance cleared, so the next loader
        // does not meet its predecessor. The engine stays the same, and with it the persistent
        // folder. The pointer passed in is dead after this line, so callers must go on with the
        // returned one.
        engine::DestroyImmediate(&old->gameObject());
        MyGifHandler::instance.reset();
        // startLoader takes its list by value, so the static list is copied before the copy is
        // moved back into it.
        return startLoader(CorvixAds::arlistgif);
    }
    std::filesystem::path file(const std::string& name) { return engine.persistentDir() / name; }
};

}  // namespace

TEST_F(GifCacheFixture, download_storesEveryFrameAndDescription_laterRunReadsThemBackWritingNothing) {
    auto* handler = startLoader({gifUrl(kKick)});
    ASSERT_TRUE(loaded(handler, 1));
    const auto gif = handler->GetFromArray(kKick);
    ASSERT_TRUE(gif);
    const int n = static_cast<int>(gif->MyGif.size());
    EXPECT_EQ(n, 13);
    EXPECT_EQ(gif->LoopCount, n);
    // Frame files are numbered from 0, so 13 frames give _gif_0 to _gif_12 and a file numbered 13
    // must not exist.
    for (int k = 0; k < n; ++k)
        EXPECT_TRUE(std::filesystem::is_regular_file(file(kKick + "_gif_" + std::to_string(k) + ".png")));
    EXPECT_FALSE(std::filesystem::exists(file(kKick + "_gif_" + std::to_string(n) + ".png")));
    const std::string text = housetest::ReadFile(file(kKick + "_gif_.txt"));
    // The description has five header lines and then one display time per frame. Its last line has
    // no line break, hence the added 1: 17 breaks make 18 lines, which is 5 + 13.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, 5 + n);
    EXPECT_EQ(text.substr(0, text.find('\n')), kKick);
    const auto before = housetest::CacheFiles(engine.persistentDir());
    // One picture per frame and the description: 14 files for 13 frames.
    EXPECT_EQ(before.size(), static_cast<std::size_t>(n + 1));  // no temporary file left behind

    // The first run logged its download, so the capture is emptied to let the check below speak
    // for the second run alone.
    engine::Debug::ClearCapture();
    auto* again = restart(handler);
    ASSERT_TRUE(loaded(again, 1));
    // Hits add up over both runs, so 1 means that the restart asked the server for nothing.
    EXPECT_EQ(server.hits("/gif/" + kKick + ".gif"), 1);
    EXPECT_FALSE(engine::Debug::Contains("get call from outer space"));
    EXPECT_EQ(housetest::CacheFiles(engine.persistentDir()), before);
    const auto stored = again->GetFromArray(kKick);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->MyGif.size(), gif->MyGif.size());
    for (int k = 0; k < n; ++k) {
        // The display times have been through a text file and are compared with float tolerance.
        // The pixels must match exactly, since PNG loses nothing.
        EXPECT_FLOAT_EQ(stored->MyGif[static_cast<std::size_t>(k)].m_delaySec,
                        gif->MyGif[static_cast<std::size_t>(k)].m_delaySec);
        EXPECT_EQ(stored->MyGif[static_cast<std::size_t>(k)].m_texture2d->GetPixels32(),
                  gif->MyGif[static_cast<std::size_t>(k)].m_texture2d->GetPixels32());
    }
}

TEST_F(GifCacheFixture, twoUncachedAddresses_downloadOneAfterTheOther) {
    auto* handler = startLoader({gifUrl(kKick), gifUrl(kRobot)});
    // The condition doubles as a probe: each time it is evaluated it notes how many requests are
    // open. A final 1 shows that a request was seen open and that two were not seen together; 0
    // would mean that the probe saw none.
    int mostOpen = 0;
    ASSERT_TRUE(housetest::StepUntil(engine, [&] {
        mostOpen = std::max(mostOpen, engine::WebRequest::openCount());
        return handler->Gifs->allGifs.size() == 2;
    }));
    EXPECT_EQ(mostOpen, 1);
    const auto lines = engine::Debug::CapturedTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "get call from outer space"), 2);
    EXPECT_TRUE(handler->GetFromArray(kRobot));
}

TEST_F(GifCacheFixture, viewAskingWhileEmpty_isGivenTheFirstGifThatArrives) {
    auto* handler = startLoader({gifUrl(kRobot)});
    // Asking without a view returns null and leaves nothing to fill later. Asking with a view also
    // returns null, but the loader remembers that view and hands it the GIF when it arrives.
    EXPECT_EQ(handler->GetRandomGif(), nullptr);
    auto* viewObject = engine::GameObject::Create("GifView");
    viewObject->AddComponent<engine::RawImage>();
    auto* view = viewObject->AddComponent<services::GifView>();
    EXPECT_EQ(handler->GetRandomGif(view), nullptr);
    EXPECT_EQ(handler->LastGifCalledForDisplay.get(), view);
    ASSERT_TRUE(loaded(handler, 1));
    ASSERT_TRUE(view->shown());
    EXPECT_EQ(view->shown()->Name, kRobot);
    // A cache of one always answers that one.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(handler->GetRandomGif()->Name, kRobot);
}

// A stored frame 0 whose description is missing or damaged: the set is fetched again and made
// whole, and the loader goes on to the next address.
TEST_F(GifCacheFixture, incompleteOrDamagedStoredSet_isFetchedAgainWithoutBlockingTheLoader) {
    auto* first = startLoader({gifUrl(kKick)});
    ASSERT_TRUE(loaded(first, 1));
    // Taken from a good store, this text serves both as the source of the damaged variants and as
    // the expected result after each repair.
    const std::string whole = housetest::ReadFile(file(kKick + "_gif_.txt"));
    // The header lines are the name, 0, 13, 320 and 200. The second row stops after four of them.
    // The fourth row drops the last line, leaving 12 times for 13 frames, and the fifth puts a
    // word in that line's place.
    const struct {
        const char* what;
        std::optional<std::string> description;
    } cases[] = {
        {"missing", std::nullopt},
        {"too few lines", kKick + "\n0\n13\n320"},
        {"a header line not a number", kKick + "\n0\nthirteen\n320\n200\n0.1"},
        {"fewer display times than frames", whole.substr(0, whole.rfind('\n'))},
        {"a display time not a number", whole.substr(0, whole.rfind('\n')) + "\nslow"},
    };
    MyGifHandler* handler = first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Frame 0 stays, so the name still looks stored. The last frame is removed as well, so
        // finding it again below proves that the new download wrote the missing picture.
        std::filesystem::remove(file(kKick + "_gif_.txt"));
        std::filesystem::remove(file(kKick + "_gif_12.png"));
        if (c.description) std::ofstream(file(kKick + "_gif_.txt")) << *c.description;
        // The server's count grows from row to row, so the check is for one more hit than before,
        // not for a fixed number.
        const int hits = server.hits("/gif/" + kKick + ".gif");
        // The second address shows that the loader gets past the damaged set: loaded() below waits
        // for two GIFs.
        CorvixAds::arlistgif = {gifUrl(kKick), gifUrl(kRobot)};
        handler = restart(handler);
        ASSERT_TRUE(loaded(handler, 2));
        EXPECT_EQ(server.hits("/gif/" + kKick + ".gif"), hits + 1);
        EXPECT_EQ(housetest::ReadFile(file(kKick + "_gif_.txt")), whole);
        EXPECT_TRUE(std::filesystem::is_regular_file(file(kKick + "_gif_12.png")));
        EXPECT_EQ(handler->GetFromArray(kKick)->MyGif.size(), 13u);
        CorvixAds::arlistgif = {gifUrl(kKick)};
    }
}

TEST_F(GifCacheFixture, failures_areLoggedAndLeaveNothingCached) {
    // The answer claims to be a GIF by status and content type, so the failure has to come from
    // the bytes themselves.
    server.Serve("/gif/com.ringside.notagif.gif", "<html>not a gif</html>", 200, "image/gif");
    auto* handler =
        startLoader({"", server.url("/gif/com.ringside.gone.gif"), server.url("/gif/com.ringside.notagif.gif")});
    // The awaited message belongs to the last of the three addresses, so the earlier ones have
    // been dealt with by the time it appears.
    ASSERT_TRUE(housetest::StepUntil(engine, [&] {
        return engine::Debug::Contains("Gif texture get error.") && !handler->IsLoadingAnyFromOuterSpace;
    }));
    EXPECT_TRUE(handler->IsEmpty());
    EXPECT_TRUE(engine::Debug::ContainsSubstring("File load error.\n404"));
    EXPECT_TRUE(housetest::CacheFiles(engine.persistentDir()).empty());
    handler->GetFromOuterSpace("");
    EXPECT_TRUE(engine::Debug::Contains("URL is nothing."));
}

// A GIF cut on its way (or on the server) would decode to the frames before the cut and be stored
// as the whole animation for good: it is refused before decoding and nothing is stored.
TEST_F(GifCacheFixture, cutGif_isNeitherDecodedNorStored) {
    const std::string whole = housetest::ReadFile(housetest::ServerDir() / "gif" / (kKick + ".gif"));
    // The server sends the half file as a complete answer with status 200. The transfer itself
    // succeeds, and the cut can be noticed from the content alone.
    server.Serve("/cut/" + kKick + ".gif", whole.substr(0, whole.size() / 2), 200, "image/gif");
    auto* handler = startLoader({server.url("/cut/" + kKick + ".gif")});
    ASSERT_TRUE(housetest::StepUntil(engine, [&] {
        return engine::Debug::Contains("Gif texture get error.") && !handler->IsLoadingAnyFromOuterSpace;
    }));
    EXPECT_TRUE(engine::Debug::ContainsSubstring("House GIF refused: cut short"));
    EXPECT_EQ(services::GifDecoder::pendingCount(), 0);
    EXPECT_TRUE(handler->IsEmpty());
    EXPECT_TRUE(housetest::CacheFiles(engine.persistentDir()).empty());
}
