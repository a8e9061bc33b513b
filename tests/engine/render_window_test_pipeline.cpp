// The frame's way to the window for real (offscreen GL): the scaled 3D view stretched over the
// window, filtered or pixel-doubled, multisampling on and off, the UI drawn at full resolution
// over a scaled view, and the quality measured at start-up.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/platform/PlayerPrefs.h"
#include "engine/core/platform/Screen.h"
#include "engine/render/AutoQuality.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/UIDrawList.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/testing/WindowCapture.h"
#include "render_pixels.h"

using namespace engine;

namespace {
constexpr int kWidth = 160;
constexpr int kHeight = 120;
using namespace renderpixels;

// Share of the pixels whose colours differ by more than `tol` in a channel.
double differingShare(const Texture2D& a, const Texture2D& b, int tol) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!near(a.GetPixel(x, y), b.GetPixel(x, y), tol)) ++differing;
    return static_cast<double>(differing) / (a.width() * a.height());
}

// Pixels of none of the scene's colours: edges blended by filtering or multisampling.
int blendedPixels(const Texture2D& f) {
    int blended = 0;
    for (Color32 c : f.GetPixels32())
        if (!near(c, kRed, 8) && !near(c, kGreen, 8) && !near(c, kBlue, 8) && !near(c, {255, 255, 255, 255}, 8))
            ++blended;
    return blended;
}

// Stands in for the UI layer: a fixed list of rectangles.
class FixedDrawList : public EngineSystem, public UIDrawSource {
public:
    std::vector<UIDrawCommand> commands;
    void CollectDrawCommands(std::vector<UIDrawCommand>& out, int, int) override {
        out.insert(out.end(), commands.begin(), commands.end());
    }
};

class RenderPipeline : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen") << "run under CTest or set SDL_VIDEODRIVER";
        QualitySettings::Reset();
    }
    void TearDown() override { QualitySettings::Reset(); }

    void open(bool measureQuality = false) {
        window = t.engine().AddSystem<sdl::WindowSystem>(
            sdl::WindowOptions{kWidth, kHeight, false, false, "test", measureQuality});
        ASSERT_TRUE(window->isOpen()) << window->error();
    }
    std::shared_ptr<Texture2D> frame() {
        auto f = engine::testing::CaptureFrame(t, *window);
        EXPECT_TRUE(f);
        return f;
    }
    std::shared_ptr<Texture2D> frameAt(int level) {
        QualitySettings::SetQualityLevel(level);
        return frame();
    }
    // Red in the top left, green in the bottom right and a tilted white bar across the middle,
    // over the blue clear colour: a flipped, shifted or mis-sized stretch moves them all.
    void buildScene() {
        GameObject* cam = GameObject::Create("cam");
        cam->transform().SetPosition({0, 0, -6});
        cam->AddComponent<Camera>()->clearColor = Color::blue();
        add(PrimitiveType::Box, {-2.2f, 1.5f, 0}, {2.0f, 1.6f, 1}, 0, Color::red());
        add(PrimitiveType::Box, {2.2f, -1.5f, 0}, {2.0f, 1.6f, 1}, 0, Color::green());
        add(PrimitiveType::Box, {0, 0, 0}, {3.0f, 0.3f, 1}, 20, Color::white());
    }
    void add(PrimitiveType type, Vector3 at, Vector3 scale, float roll, Color colour) {
        GameObject* go = GameObject::Create("mesh");
        go->transform().SetPosition(at);
        go->transform().SetLocalScale(scale);
        go->transform().SetRotation(Quaternion::Euler(0, 0, roll));
        go->AddComponent<MeshRenderer>(type, unlit(colour));
    }

    engine::testing::TestEngine t;
    sdl::WindowSystem* window = nullptr;
};
}  // namespace

TEST_F(RenderPipeline, aScaledViewStretchedOverTheWindowKeepsTheLayoutOfTheFullSizeOne) {
    open();
    buildScene();
    QualitySettings::SetAntiAliasingLimit(0);  // the full-size reference without multisampling
    auto full = frameAt(2);
    ASSERT_EQ(window->renderer()->stats().sceneWidth, kWidth);
    ASSERT_EQ(window->renderer()->stats().samples, 0);
    ASSERT_TRUE(near(full->GetPixel(40, 34), kRed)) << show(full->GetPixel(40, 34));
    ASSERT_TRUE(near(full->GetPixel(118, 86), kGreen)) << show(full->GetPixel(118, 86));
    ASSERT_TRUE(near(full->GetPixel(80, 60), {255, 255, 255, 255})) << show(full->GetPixel(80, 60));
    EXPECT_EQ(blendedPixels(*full), 0);

    struct Case {
        int level;
        int sceneWidth;
        double maxDiffering;  // only pixels along the edges may differ
    };
    for (Case c : {Case{0, 80, 0.08}, Case{1, 120, 0.06}}) {
        SCOPED_TRACE(QualitySettings::names[static_cast<size_t>(c.level)]);
        auto scaled = frameAt(c.level);
        EXPECT_EQ(window->renderer()->stats().sceneWidth, c.sceneWidth);
        EXPECT_EQ(scaled->width(), kWidth);
        EXPECT_LE(differingShare(*full, *scaled, 24), c.maxDiffering);
        for (auto [x, y] : {std::pair{40, 34}, std::pair{118, 86}, std::pair{80, 60}, std::pair{2, 2},
                            std::pair{157, 2}, std::pair{2, 117}, std::pair{157, 117}})
            EXPECT_TRUE(near(scaled->GetPixel(x, y), full->GetPixel(x, y), 8))
                << x << "," << y << " " << show(scaled->GetPixel(x, y)) << " full " << show(full->GetPixel(x, y));
        // Stretching filters: a scaled view's edges blend where the full-size one has none.
        EXPECT_GT(blendedPixels(*scaled), 50);
    }
}

TEST_F(RenderPipeline, pixelDoublingRepeatsEachPixelOfAHalfSizeViewAndOnlyAtExactlyHalf) {
    open();
    buildScene();
    QualitySettings::SetAntiAliasingLimit(0);
    auto filtered = frameAt(0);
    ASSERT_FALSE(window->renderer()->stats().pixelDoubling);

    QualitySettings::SetPixelDoubling(true);
    auto doubled = frameAt(0);
    ASSERT_EQ(window->renderer()->stats().sceneWidth, kWidth / 2);
    EXPECT_TRUE(window->renderer()->stats().pixelDoubling);
    // Each pixel of the half-size view fills one aligned 2x2 block, unblended.
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2) {
            Color32 c = doubled->GetPixel(x, y);
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
                ASSERT_TRUE(near(doubled->GetPixel(x + dx, y + dy), c, 0))
                    << x + dx << "," << y + dy << " " << show(doubled->GetPixel(x + dx, y + dy)) << " vs " << show(c);
        }
    EXPECT_EQ(blendedPixels(*doubled), 0);
    EXPECT_LE(differingShare(*filtered, *doubled, 24), 0.08);  // the same picture, harder edges

    // Three quarters would repeat some rows and not others: Medium keeps filtering.
    auto medium = frameAt(1);
    EXPECT_FALSE(window->renderer()->stats().pixelDoubling);
    EXPECT_GT(blendedPixels(*medium), 50);
}

TEST_F(RenderPipeline, multisamplingSmoothsEdgesResolvedIntoTheWindowAndTheDeviceLimitTurnsItOff) {
    open();
    buildScene();
    auto plainOf = [&] {
        QualitySettings::SetAntiAliasingLimit(0);
        return frameAt(2);
    };
    auto plain = plainOf();
    EXPECT_EQ(window->renderer()->stats().samples, 0);
    EXPECT_EQ(blendedPixels(*plain), 0);

    QualitySettings::Reset();
    auto smooth = frameAt(2);
    const RenderStats& s = window->renderer()->stats();
    if (s.maxSamples < 2) GTEST_SKIP() << "the driver has no multisampling";
    EXPECT_EQ(s.samples, std::min(4, s.maxSamples));
    EXPECT_EQ(s.sceneWidth, kWidth);
    // Same picture, softer edges: the tilted bar's and the boxes' edges gain in-between colours.
    EXPECT_LE(differingShare(*plain, *smooth, 24), 0.06);
    for (auto [x, y] : {std::pair{40, 34}, std::pair{118, 86}, std::pair{2, 2}, std::pair{157, 117}})
        EXPECT_TRUE(near(smooth->GetPixel(x, y), plain->GetPixel(x, y))) << x << "," << y;
    EXPECT_GT(blendedPixels(*smooth), 50);

    auto again = plainOf();  // the limit applies at once, to a level already in use
    EXPECT_EQ(window->renderer()->stats().samples, 0);
    EXPECT_EQ(differingShare(*plain, *again, 0), 0.0);
}

TEST_F(RenderPipeline, theUiIsDrawnAtFullResolutionOverAScaledView) {
    open();
    buildScene();
    auto* ui = t.engine().AddSystem<FixedDrawList>();
    // One-pixel columns of alternating colours: any scaling or filtering would blur them.
    auto stripes = std::make_shared<Texture2D>(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            stripes->SetPixel(x, y, x % 2 ? Color32{255, 255, 0, 255} : Color32{0, 255, 255, 255});
    stripes->Apply();
    UIDrawCommand exact;  // texel for texel
    exact.screenRect = {11, 51, 8, 4};
    exact.texture = stripes;
    UIDrawCommand doubled;  // twice the size: filtered
    doubled.screenRect = {40, 50, 16, 8};
    doubled.texture = stripes;
    UIDrawCommand bar;  // plain, with edges on odd pixels the half-size view cannot hold
    bar.screenRect = {101, 11, 21, 7};
    bar.color = {1, 0, 1, 1};
    ui->commands = {exact, doubled, bar};

    auto f = frameAt(0);
    ASSERT_EQ(window->renderer()->stats().sceneWidth, 80);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) {
            Color32 want = stripes->GetPixel(x, y);
            ASSERT_TRUE(near(f->GetPixel(11 + x, 51 + y), want, 0))
                << x << "," << y << " " << show(f->GetPixel(11 + x, 51 + y));
        }
    int blended = 0;
    for (int x = 40; x < 56; ++x) {
        Color32 c = f->GetPixel(x, 54);
        if (!near(c, {255, 255, 0, 255}, 10) && !near(c, {0, 255, 255, 255}, 10)) ++blended;
    }
    EXPECT_GT(blended, 4);
    EXPECT_TRUE(near(f->GetPixel(101, 11), {255, 0, 255, 255}, 0));
    EXPECT_TRUE(near(f->GetPixel(121, 17), {255, 0, 255, 255}, 0));
    EXPECT_FALSE(near(f->GetPixel(100, 11), {255, 0, 255, 255}, 40)) << show(f->GetPixel(100, 11));
    EXPECT_FALSE(near(f->GetPixel(122, 17), {255, 0, 255, 255}, 40)) << show(f->GetPixel(122, 17));
    EXPECT_FALSE(near(f->GetPixel(110, 18), {255, 0, 255, 255}, 40)) << show(f->GetPixel(110, 18));
}

TEST_F(RenderPipeline, theMeasuredQualityIsStoredBecomesTheDefaultAndTheFirstFrameCoversTheMeasurement) {
    open(true);
    const QualityChoice& choice = window->qualityChoice();
    EXPECT_TRUE(choice.measured);
    EXPECT_GT(choice.speed.stretchMs, 0.0);
    EXPECT_GT(choice.speed.pixelDoublingMs, 0.0);
    EXPECT_EQ(PlayerPrefs::GetInt(AutoQuality::kLevelKey, -1), choice.level);
    EXPECT_EQ(PlayerPrefs::GetInt(AutoQuality::kAntiAliasingKey, -1), choice.maxAntiAliasing);
    EXPECT_EQ(PlayerPrefs::GetInt(AutoQuality::kPixelDoublingKey, -1), choice.pixelDoubling ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetFloat(AutoQuality::kScaleKey, -1.0f), choice.resolutionScale);
    EXPECT_EQ(PlayerPrefs::GetInt(AutoQuality::kWidthKey, -1), Screen::width);
    EXPECT_EQ(PlayerPrefs::GetInt(AutoQuality::kHeightKey, -1), Screen::height);
    EXPECT_EQ(QualitySettings::pixelDoubling(), choice.pixelDoubling);
    EXPECT_EQ(QualitySettings::resolutionScale(), choice.resolutionScale);
    EXPECT_FALSE(QualitySettings::chosen());
    EXPECT_EQ(QualitySettings::GetQualityLevel(), choice.level);

    GameObject* cam = GameObject::Create("cam");
    cam->AddComponent<Camera>()->clearColor = Color::green();
    auto f = frame();
    for (Color32 c : f->GetPixels32()) ASSERT_TRUE(near(c, kGreen)) << show(c);
}

TEST(AutoQuality, choosesTheBestLevelAndScaleThatFitTheBudgetAndMultisamplingOrPixelDoublingOnlyWhereTheyPay) {
    struct Case {
        const char* device;
        DeviceSpeed speed;  // stretch, multisampling, pixel doubling
        int level;
        float scale;
        bool multisampling;
        bool pixelDoubling;
    };
    const Case cases[] = {
        {"a phone's tiled GPU", {0.15, 0.1, 0.12}, 2, 1.0f, true, false},
        {"software GL on many cores", {1.7, 5.0, 0.9}, 1, 0.75f, false, false},
        {"shadows fit at half size", {2.5, 9.0, 1.3}, 1, 0.5f, false, false},
        {"software GL on two cores", {3.4, 12.0, 1.8}, 0, 0.5f, false, true},
        {"repeating pixels is no cheaper", {3.4, 12.0, 3.5}, 0, 0.5f, false, false},
        {"slower than anything", {40.0, 0.0, 20.0}, 0, 0.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        QualityChoice got = AutoQuality::Choose(c.speed);
        EXPECT_EQ(got.level, c.level);
        EXPECT_EQ(got.resolutionScale, c.scale);
        EXPECT_EQ(got.maxAntiAliasing >= 4, c.multisampling);
        EXPECT_EQ(got.pixelDoubling, c.pixelDoubling);
        if (!c.multisampling) {
            EXPECT_EQ(got.maxAntiAliasing, 0);
        }
        // Above the cheapest picture, the choice is one the estimate says fits.
        if (got.level > 0) {
            EXPECT_LE(got.frameMs, AutoQuality::kFrameBudgetMs);
        }
    }
}

// The same GPU in three windows: its passes cost in proportion to the window's pixels, and the
// choice follows the window (a phone's wide screen has almost three times a 1280x720 one's).
TEST(AutoQuality, theChoiceFollowsTheWindowsPixels_table) {
    auto gpu = [](double msPerMegapixel) {
        return [msPerMegapixel](int w, int h) {
            const double mpx = w * static_cast<double>(h) / 1e6;
            return DeviceSpeed{msPerMegapixel * mpx, 4.0 * msPerMegapixel * mpx, 0.55 * msPerMegapixel * mpx};
        };
    };
    struct Case {
        const char* device;
        double msPerMegapixel;
        int width, height;
        int level;
        float scale;
        bool pixelDoubling;
    };
    const Case cases[] = {
        {"a middling GPU, 1280x720", 0.9, 1280, 720, 2, 1.0f, false},
        {"a middling GPU, 1920x1080", 0.9, 1920, 1080, 1, 0.75f, false},
        {"a middling GPU, 2400x1080", 0.9, 2400, 1080, 1, 0.5f, false},
        {"software GL on two cores, 1280x720", 3.7, 1280, 720, 0, 0.5f, true},
        {"software GL on two cores, 2400x1080", 3.7, 2400, 1080, 0, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        QualityChoice got = AutoQuality::Choose(gpu(c.msPerMegapixel)(c.width, c.height));
        EXPECT_EQ(got.level, c.level);
        EXPECT_EQ(got.resolutionScale, c.scale);
        EXPECT_EQ(got.pixelDoubling, c.pixelDoubling);
    }
}

TEST(AutoQuality, aStoredChoiceIsReusedWithoutMeasuringAndThePlayersLevelStays) {
    engine::testing::TestEngine t;
    QualitySettings::Reset();
    int measured = 0;
    auto slow = [&] {
        ++measured;
        return DeviceSpeed{3.4, 12.0, 1.8};
    };
    QualityChoice first = AutoQuality::Apply(1280, 720, slow);
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(QualitySettings::pixelDoubling());
    EXPECT_EQ(QualitySettings::resolutionScale(), 0.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey(AutoQuality::kLevelKey));

    // A later start in the same window: the stored choice, not a new measurement.
    QualitySettings::Reset();
    QualityChoice second = AutoQuality::Apply(1280, 720, slow);
    EXPECT_EQ(measured, 1);
    EXPECT_FALSE(second.measured);
    EXPECT_EQ(second.level, first.level);
    EXPECT_EQ(second.resolutionScale, first.resolutionScale);
    EXPECT_TRUE(QualitySettings::pixelDoubling());

    // A window of another size, or a choice stored by a version without one of the keys, is
    // measured again.
    QualitySettings::Reset();
    EXPECT_TRUE(AutoQuality::Apply(2400, 1080, slow).measured);
    EXPECT_EQ(measured, 2);
    EXPECT_FALSE(AutoQuality::Apply(2400, 1080, slow).measured);
    for (const char* key : {AutoQuality::kPixelDoublingKey, AutoQuality::kScaleKey, AutoQuality::kWidthKey}) {
        SCOPED_TRACE(key);
        PlayerPrefs::DeleteKey(key);
        QualitySettings::Reset();
        const int before = measured;
        EXPECT_TRUE(AutoQuality::Apply(2400, 1080, slow).measured);
        EXPECT_EQ(measured, before + 1);
    }

    // The player's own level outlives the default, at its own scale; the device's anti-aliasing
    // limit still holds.
    QualitySettings::Reset();
    QualitySettings::SetQualityLevel(2);
    AutoQuality::Apply(2400, 1080, slow);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::resolutionScale(), 1.0f);
    EXPECT_EQ(QualitySettings::defaultLevel(), 0);
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    // A stored scale out of range is brought back within half to full size.
    PlayerPrefs::SetFloat(AutoQuality::kScaleKey, 0.1f);
    QualitySettings::Reset();
    EXPECT_EQ(AutoQuality::Apply(2400, 1080, slow).resolutionScale, 0.5f);
    QualitySettings::Reset();
}

TEST_F(RenderPipeline, aPixelDoubledFrameIsTheSameWithTheStagesTimedAndShowsAChangedUiPictureAtOnce) {
    open();
    buildScene();
    QualitySettings::SetPixelDoubling(true);
    auto* ui = t.engine().AddSystem<FixedDrawList>();
    auto picture = std::make_shared<Texture2D>(4, 4);
    picture->SetPixels32(std::vector<Color32>(16, {255, 255, 0, 255}), 4, 4);
    picture->Apply();
    UIDrawCommand icon;  // texel for texel
    icon.screenRect = {20, 20, 4, 4};
    icon.texture = picture;
    UIDrawCommand glass;  // half-transparent over the stretched view
    glass.screenRect = {60, 40, 40, 30};
    glass.color = {1, 1, 1, 0.5f};
    ui->commands = {icon, glass};

    auto untimed = frameAt(0);
    ASSERT_TRUE(window->renderer()->stats().pixelDoubling);
    window->renderer()->SetStageTiming(true);
    auto timed = frame();
    window->renderer()->SetStageTiming(false);
    EXPECT_EQ(differingShare(*untimed, *timed, 0), 0.0);
    EXPECT_GT(window->renderer()->stats().uiCommands, 0);

    picture->SetPixels32(std::vector<Color32>(16, {0, 255, 255, 255}), 4, 4);
    picture->Apply();
    auto changed = frame();
    EXPECT_TRUE(near(changed->GetPixel(21, 21), {0, 255, 255, 255}, 0)) << show(changed->GetPixel(21, 21));
    EXPECT_TRUE(near(untimed->GetPixel(21, 21), {255, 255, 0, 255}, 0)) << show(untimed->GetPixel(21, 21));
}
