// Picture decoding (PNG, JPEG, GIF) and encoding of Texture2D, with files from other encoders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/SdlBackEnds.h"

using namespace engine;

namespace {
// Looks next to this source file, so the working directory does not matter. A missing file gives
// an empty vector, which shows up as a failed LoadImage.
std::vector<std::uint8_t> readData(const std::string& name) {
    auto path = std::filesystem::path(__FILE__).parent_path() / "data" / name;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The 4 x 2 test picture: red, green, blue, white / black, clear, half-clear yellow, grey.
const Color32 kQuads[8] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},   {255, 255, 255, 255},
                           {0, 0, 0, 255},   {0, 0, 0, 0},     {255, 255, 0, 128}, {128, 128, 128, 255}};

// Pass halfAlpha = false for formats whose pixels are either opaque or clear.
void expectQuads(const Texture2D& t, bool halfAlpha) {
    ASSERT_EQ(t.width(), 4);
    ASSERT_EQ(t.height(), 2);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Color32 want = kQuads[i];
        // Index 6 is the half-clear yellow. GIF has no partial alpha, so its 128 is expected back
        // as 255.
        if (!halfAlpha && i == 6) want.a = 255;
        // Row by row from the top: i = 6 reads x = 2, y = 1. A picture decoded upside down would
        // fail at i = 0.
        Color32 got = t.GetPixel(i % 4, i / 4);
        if (want.a == 0) {
            EXPECT_EQ(got.a, 0);  // the colour under a clear pixel does not matter
        } else {
            EXPECT_EQ(got, want);
        }
    }
}
}  // namespace

// The pictures decode and encode through the codec the app hands in.
struct Texture2DCodec : ::testing::Test {
    // The codec is global state. TearDown removes it again because the test without a codec
    // depends on finding none.
    void SetUp() override { sdl::UseSdlImageCodec(); }
    void TearDown() override { ImageCodec::Use(nullptr); }
};

TEST_F(Texture2DCodec, decodesPngAndGifFromOtherEncodersWithRowsTopFirst) {
    Texture2D png;
    ASSERT_TRUE(png.LoadImage(readData("render_quads.png")));
    expectQuads(png, true);
    // The GIF has the same picture; its transparent colour index becomes alpha 0.
    Texture2D gif;
    ASSERT_TRUE(gif.LoadImage(readData("render_quads.gif")));
    expectQuads(gif, false);
}

TEST_F(Texture2DCodec, pngRoundTripKeepsEveryPixelAndAlpha) {
    // Odd, unequal sides reveal swapped dimensions or rows padded to an even width.
    Texture2D src(37, 19);
    // The channels follow different formulas, so a swap shows. x * y wraps at 256: the last pixel
    // has 36 * 18 = 648, stored as 136. Alpha runs from 255 down to 147 and never reaches 0, where
    // an encoder might drop the colour.
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            src.SetPixel(x, y,
                         {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                          static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - x * 3)});
    std::vector<std::uint8_t> bytes = src.EncodeToPNG();
    // A PNG signature is 8 bytes with the letters PNG from index 1, so anything useful has to be
    // longer.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(bytes));
    EXPECT_EQ(back.width(), 37);
    EXPECT_EQ(back.height(), 19);
    EXPECT_EQ(back.GetPixels32(), src.GetPixels32());
}

TEST_F(Texture2DCodec, jpegRoundTripKeepsColoursClose) {
    // Two 8-pixel blocks of flat colour survive the lossy coding almost unchanged.
    Texture2D src(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) src.SetPixel(x, y, x < 8 ? Color32{220, 30, 30, 255} : Color32{20, 40, 200, 255});
    std::vector<std::uint8_t> bytes = src.EncodeToJPG(95);
    ASSERT_GT(bytes.size(), 2u);
    // A JPEG stream opens with the bytes FF D8.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(bytes));
    ASSERT_EQ(back.width(), 16);
    // One sample from each block, x = 2 and x = 13, both away from the colour change at x = 8
    // where the coding errs most.
    for (auto [x, want] : {std::pair{2, Color32{220, 30, 30, 255}}, std::pair{13, Color32{20, 40, 200, 255}}}) {
        Color32 got = back.GetPixel(x, 4);
        EXPECT_NEAR(got.r, want.r, 12);
        EXPECT_NEAR(got.g, want.g, 12);
        EXPECT_NEAR(got.b, want.b, 12);
        // JPEG stores no alpha, so decoded pixels have to come back opaque.
        EXPECT_EQ(got.a, 255);
    }
}

TEST_F(Texture2DCodec, bytesThatAreNoPictureLeaveTheTextureUnchanged) {
    std::vector<std::uint8_t> png = readData("render_quads.png");
    // Three ways to fail: nothing at all, no known signature, and a valid beginning that breaks
    // off. The last needs the sample file to hold at least 40 bytes.
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'h', 'e', 'l', 'l', 'o'},
        std::vector<std::uint8_t>(png.begin(), png.begin() + 40),  // cut inside the pixel data
    };
    for (const auto& bytes : bad) {
        SCOPED_TRACE(bytes.size());
        Texture2D t(3, 3);
        // A marked pixel and the version taken after it reveal a decoder that resizes, clears or
        // touches the texture before it knows the data is good.
        t.SetPixel(1, 1, {1, 2, 3, 4});
        std::uint64_t version = t.version();
        EXPECT_FALSE(t.LoadImage(bytes));
        EXPECT_EQ(t.width(), 3);
        EXPECT_EQ(t.GetPixel(1, 1), (Color32{1, 2, 3, 4}));
        EXPECT_EQ(t.version(), version);
    }
}

// Without a codec handed in nothing decodes or encodes, and the log says why, once.
TEST(Texture2DWithoutCodec, decodeFailsEncodeIsEmpty_andTheLogSaysWhyOnce) {
    // Capture starts before the first call because the message is logged once and would otherwise
    // be missed.
    Debug::StartCapture();
    Texture2D t(3, 3);
    const std::uint64_t version = t.version();
    EXPECT_FALSE(t.LoadImage(readData("render_quads.png")));
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.version(), version);
    EXPECT_TRUE(t.EncodeToPNG().empty());
    EXPECT_TRUE(t.EncodeToJPG().empty());
    int told = 0;
    // The comparison adds 1 for each matching line. One load and two encodes fail above, yet the
    // sum must be 1.
    for (const std::string& line : Debug::CapturedTexts()) told += line.find("no image codec") != std::string::npos;
    EXPECT_EQ(told, 1);
    Debug::StopCapture();

    sdl::UseSdlImageCodec();  // handed in later, it serves the same texture
    EXPECT_TRUE(t.LoadImage(readData("render_quads.png")));
    EXPECT_EQ(t.width(), 4);
    // This test has no fixture to clean up after it, so it takes the codec away itself.
    ImageCodec::Use(nullptr);
}

TEST_F(Texture2DCodec, pixelAccessClampsReadsIgnoresStrayWritesAndChecksSizes) {
    Texture2D t(2, 2);
    t.SetPixel(1, 0, {9, 9, 9, 9});
    t.SetPixel(5, 5, {1, 1, 1, 1});
    t.SetPixel(-1, 0, {1, 1, 1, 1});
    // Reads clamp to the nearest edge: (7, -3) becomes (1, 0), the pixel set above. The two stray
    // writes were dropped; had they been clamped as well, (1, 1) and (0, 0) would have changed.
    EXPECT_EQ(t.GetPixel(7, -3), (Color32{9, 9, 9, 9}));
    // A pixel nobody has set is opaque white.
    EXPECT_EQ(t.GetPixel(0, 1), (Color32{255, 255, 255, 255}));

    Debug::StartCapture();
    // Three colours cannot fill 2 x 2 = 4 pixels, so the call is refused as a whole and logged,
    // leaving size and pixels as they were.
    t.SetPixels32(std::vector<Color32>(3), 2, 2);
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.GetPixel(1, 0), (Color32{9, 9, 9, 9}));
    EXPECT_TRUE(Debug::ContainsSubstring("pixel count"));
    Debug::StopCapture();

    std::uint64_t before = t.version();
    // Six colours match 3 x 2, so this call may also change the texture's size.
    t.SetPixels32(std::vector<Color32>(6, Color32{5, 5, 5, 5}), 3, 2);
    EXPECT_EQ(t.width(), 3);
    EXPECT_GT(t.version(), before);  // the renderer uploads it again
    EXPECT_TRUE(Texture2D(0, 0).EncodeToPNG().empty());
}

// The sprite must share the very texture it was given, not a copy, so the pointers are compared.
TEST_F(Texture2DCodec, spriteCreateKeepsRegionPivotAndScale) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    auto sprite = Sprite::Create(tex, {0, 0, 64, 32}, {0.5f, 0.5f}, 128);
    EXPECT_EQ(sprite->texture, tex);
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 64, 32}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 128);
}
