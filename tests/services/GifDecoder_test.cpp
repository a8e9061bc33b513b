// The GIF decoder: compositing by the format's rules, the caps on outside input, the hand-back of
// results on the main loop, and the house-ad GIFs the game ships.
#include "services/GifDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/testing/TestEngine.h"
#include "tests/services/GifTestFile.h"

using engine::Color32;
using services::GifDecoder;

namespace {

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

std::vector<std::uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path serverDir() { return std::filesystem::path(std::getenv("RINGSIDE_ASSETS")) / ".." / "server"; }

}  // namespace

// A red 4x4 background, then a green 2x2 frame at (1,1) whose top-left pixel is transparent, then
// a blue 1x1 frame at (3,3). What the third picture shows at (1,1)..(2,2) depends on the second
// frame's disposal.
TEST(GifDecoder, frames_compositedByDisposalAndTransparency) {
    struct Case {
        int disposal;
        Color32 secondFrameCorner;  // (1,1): transparent pixel of frame 2 over red
        Color32 thirdAt22;          // (2,2) once frame 2 is disposed and frame 3 drawn
    };
    const Case cases[] = {
        {DISPOSE_DO_NOT, kRed, kGreen},
        {DISPOSE_BACKGROUND, kRed, kClear},
        {DISPOSE_PREVIOUS, kRed, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disposal);
        auto second = giftest::Solid(1, 1, 2, 2, 1);
        second.indices[0] = 3;
        second.transparent = 3;
        second.disposal = c.disposal;
        const auto bytes =
            giftest::Encode(4, 4, {giftest::Solid(0, 0, 4, 4, 0), second, giftest::Solid(3, 3, 1, 1, 2)});
        const auto gif = GifDecoder::DecodeNow(bytes.data(), bytes.size());
        ASSERT_TRUE(gif);
        ASSERT_EQ(gif->frames.size(), 3u);
        const auto& f1 = *gif->frames[1].m_texture2d;
        EXPECT_EQ(f1.GetPixel(1, 1), c.secondFrameCorner);
        EXPECT_EQ(f1.GetPixel(2, 2), kGreen);
        EXPECT_EQ(f1.GetPixel(0, 0), kRed);
        const auto& f2 = *gif->frames[2].m_texture2d;
        EXPECT_EQ(f2.GetPixel(2, 2), c.thirdAt22);
        EXPECT_EQ(f2.GetPixel(3, 3), kBlue);
        EXPECT_EQ(f2.GetPixel(0, 3), kRed);
        // Earlier frames are pictures of their own, not views of a shared canvas.
        EXPECT_EQ(gif->frames[0].m_texture2d->GetPixel(2, 2), kRed);
    }
}

TEST(GifDecoder, displayTimes_fromControlBlocksWithBrowserDefaultForZero) {
    auto a = giftest::Solid(0, 0, 2, 2, 0);
    a.delayCs = 25;
    auto b = giftest::Solid(0, 0, 2, 2, 1);
    b.delayCs = 0;
    const auto bytes = giftest::Encode(2, 2, {a, b});
    const auto gif = GifDecoder::DecodeNow(bytes.data(), bytes.size());
    ASSERT_TRUE(gif);
    EXPECT_FLOAT_EQ(gif->frames[0].m_delaySec, 0.25f);
    EXPECT_FLOAT_EQ(gif->frames[1].m_delaySec, GifDecoder::kDefaultDelay);
}

TEST(GifDecoder, badInput_givesNoFramesNeverACrash) {
    const auto good = giftest::Encode(4, 4, {giftest::Solid(0, 0, 4, 4, 0), giftest::Solid(0, 0, 4, 4, 1)});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool decodes;
    };
    std::vector<std::uint8_t> huge = giftest::Encode(4, 4, {giftest::Solid(0, 0, 4, 4, 0)});
    huge[6] = 0x88, huge[7] = 0x13;  // logical screen width 5000
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() - 12));
    const Case cases[] = {
        {"empty", {}, false},
        {"not a GIF", {'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 13), false},
        {"canvas beyond the cap", huge, false},
        {"cut in the second frame keeps the first", cut, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto gif = GifDecoder::DecodeNow(c.bytes.data(), c.bytes.size(), &error);
        EXPECT_EQ(gif.has_value(), c.decodes);
        if (gif) {
            EXPECT_EQ(gif->frames.size(), 1u);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(GifDecoder, GetTextureList_callsBackOnTheMainLoopOnALaterFrame) {
    engine::testing::TestEngine engine;
    const auto bytes = giftest::Encode(3, 2, {giftest::Solid(0, 0, 3, 2, 2)});
    int calls = 0;
    std::thread::id callbackThread;
    int width = 0;
    std::size_t frames = 0;
    GifDecoder::GetTextureList(bytes, [&](std::optional<std::vector<services::GifFrame>> list, int, int w, int) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        width = w;
        frames = list ? list->size() : 0;
    });
    bool badDone = false, badHadFrames = true;
    GifDecoder::GetTextureList({1, 2, 3}, [&](std::optional<std::vector<services::GifFrame>> list, int, int, int) {
        badDone = true;
        badHadFrames = list.has_value();
    });
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 600 && (GifDecoder::pendingCount() > 0); ++i) {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(width, 3);
    EXPECT_EQ(frames, 1u);
    EXPECT_TRUE(badDone);
    EXPECT_FALSE(badHadFrames);
}

// The shipped house GIFs keep a background frame and move a figure in a sub-rectangle that is put
// back after each frame: every picture must keep the background outside the figure's box.
TEST(GifDecoder, shippedHouseGifs_decodeWholeAnimations) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(serverDir() / "gif")) {
        SCOPED_TRACE(entry.path().filename().string());
        const auto bytes = readFile(entry.path());
        const auto gif = GifDecoder::DecodeNow(bytes.data(), bytes.size());
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->width, 320);
        EXPECT_EQ(gif->height, 200);
        ASSERT_EQ(gif->frames.size(), 13u);
        EXPECT_EQ(gif->repeatCount, 0);
        const auto& background = *gif->frames[0].m_texture2d;
        for (std::size_t k = 1; k < gif->frames.size(); ++k) {
            const auto& f = *gif->frames[k].m_texture2d;
            EXPECT_EQ(f.GetPixel(250, 130), background.GetPixel(250, 130));  // the PLAY label
            EXPECT_EQ(f.GetPixel(5, 100).a, 255);
        }
        // The figure moves: the punch reaches further in the middle of the animation.
        EXPECT_NE(gif->frames[1].m_texture2d->GetPixels32(), gif->frames[6].m_texture2d->GetPixels32());
        ++count;
    }
    EXPECT_EQ(count, 6);
}
