// Storing an animation off the main thread: a reader of the name's files waits for them and sees
// them whole, a failed store is logged on the main thread with no description vouching for it,
// and files already there are kept.
#include "houseads/detail/GifFrameStore.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "houseads/MyGifHandler.h"
#include "houseads/MyGifs.h"
#include "houseads/detail/GifStore.h"
#include "tests/houseads/HouseAdServer.h"

using houseads::detail::GifFrameStore;

namespace {

const std::string kName = "com.ringside.storetest";
constexpr int kFrames = 6;

struct GifFrameStoreFixture : ::testing::Test {
    engine::testing::TestEngine engine;

    // Frames of a size whose encoding takes a while, each its own colour.
    static std::vector<services::GifFrame> frames(int count = kFrames, int width = 320, int height = 200) {
        std::vector<services::GifFrame> out;
        for (int k = 0; k < count; ++k) {
            auto t = std::make_shared<engine::Texture2D>(width, height);
            std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = {static_cast<std::uint8_t>(i * 7 + static_cast<std::size_t>(k)),
                             static_cast<std::uint8_t>(i / static_cast<std::size_t>(width)),
                             static_cast<std::uint8_t>((i * 2654435761u) >> 24), 255};
            t->SetPixels32(std::move(pixels), width, height);
            out.push_back({std::move(t), 0.1f * static_cast<float>(k + 1)});
        }
        return out;
    }
    std::filesystem::path file(const std::string& suffix) { return engine.persistentDir() / (kName + suffix); }
    ~GifFrameStoreFixture() override { GifFrameStore::SettleAll(); }
};

}  // namespace

TEST_F(GifFrameStoreFixture, readerRightAfterTheStore_waitsAndReadsEveryFrameBack) {
    houseads::MyGifs gifs;
    const auto made = gifs.AddGif(kName, 0, frames(), kFrames, 320, 200);
    // No waiting here: the reader itself settles the name.
    ASSERT_EQ(houseads::detail::StoredGifState(kName), houseads::detail::StoredGif::Whole);
    EXPECT_EQ(GifFrameStore::pendingCount(), 0);
    const auto description = houseads::detail::ReadGifDescription(kName);
    ASSERT_TRUE(description);
    EXPECT_EQ(description->frameCount, kFrames);
    ASSERT_EQ(description->delays.size(), static_cast<std::size_t>(kFrames));
    EXPECT_FLOAT_EQ(description->delays.back(), 0.1f * kFrames);

    // Read back from the files as a later run does: the same pixels.
    houseads::MyGifs later;
    later.allGifs.clear();
    gifs.allGifs.clear();
    const auto loaded = later.Get(kName);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->MyGif.size(), made->MyGif.size());
    for (std::size_t k = 0; k < made->MyGif.size(); ++k)
        EXPECT_EQ(loaded->MyGif[k].m_texture2d->GetPixels32(), made->MyGif[k].m_texture2d->GetPixels32()) << k;
}

TEST_F(GifFrameStoreFixture, frameFileAlreadyThere_isKeptAndTheMissingOnesWritten) {
    // A picture of its own (the cache's start-up check removes files that are none).
    const auto kept = engine::Texture2D(4, 4).EncodeToPNG();
    ASSERT_FALSE(kept.empty());
    std::filesystem::create_directories(engine.persistentDir());
    std::ofstream(file("_gif_2.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(kept.data()), static_cast<std::streamsize>(kept.size()));
    houseads::MyGifs gifs;
    gifs.AddGif(kName, 0, frames(), kFrames, 320, 200);
    GifFrameStore::SettleAll();
    EXPECT_EQ(housetest::ReadFile(file("_gif_2.png")), std::string(kept.begin(), kept.end()));
    for (int k = 0; k < kFrames; ++k)
        EXPECT_TRUE(std::filesystem::is_regular_file(file("_gif_" + std::to_string(k) + ".png"))) << k;
    EXPECT_TRUE(std::filesystem::is_regular_file(file("_gif_.txt")));
}

TEST_F(GifFrameStoreFixture, frameThatCannotBeWritten_isLoggedOnTheMainThreadAndNoDescriptionWritten) {
    const auto missing = engine.persistentDir() / "no-such-folder";
    houseads::detail::GifStoreJob job;
    job.name = kName;
    for (const auto& f : frames()) {
        job.framePaths.push_back(missing / ("frame" + std::to_string(job.framePaths.size()) + ".png"));
        job.frames.push_back(f.m_texture2d);
    }
    job.descriptionPath = engine.persistentDir() / (kName + "_gif_.txt");
    job.description = {kName, 0, kFrames, 320, 200, std::vector<float>(kFrames, 0.1f)};
    engine::Debug::ClearCapture();
    GifFrameStore::Store(std::move(job));
    GifFrameStore::Settle(kName);
    EXPECT_TRUE(engine::Debug::Contains("Gif could not be stored: " + kName));
    EXPECT_FALSE(std::filesystem::exists(engine.persistentDir() / (kName + "_gif_.txt")));
    // Told once.
    engine::Debug::ClearCapture();
    GifFrameStore::ReportFailures();
    EXPECT_FALSE(engine::Debug::ContainsSubstring("Gif could not be stored"));
}

// A phone may end an app that went to the background: the loader finishes the stores first.
TEST_F(GifFrameStoreFixture, goingToTheBackground_finishesTheStoresStillQueued) {
    houseads::detail::GifFrameStore::SettleAll();
    auto* handler = engine::GameObject::Create("GifHandler")->AddComponent<houseads::MyGifHandler>();
    // Enough pixels that the worker is still busy when the app leaves.
    handler->Gifs->AddGif(kName, 0, frames(12, 640, 400), 12, 640, 400);
    ASSERT_GT(GifFrameStore::pendingCount(), 0);
    engine.engine().EnterBackground();
    EXPECT_EQ(GifFrameStore::pendingCount(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(file("_gif_.txt")));
    engine.engine().EnterForeground();
}
