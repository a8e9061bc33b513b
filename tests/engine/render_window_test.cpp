// The renderer for real: an OpenGL ES context from SDL (the offscreen driver under CTest), a
// known scene, and the colours read back from the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UIDrawList.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/testing/WindowCapture.h"
#include "render_pixels.h"

using namespace engine;

namespace {
// Draws small scenes through the real renderer and judges them by the pixels of the captured
// frame. The RenderWindow fixture opens an offscreen window in a test engine; a test then places
// cameras and meshes with makeCamera and makeMesh, captures through frame() or centre(), and
// compares flat unlit colours, mostly red or green shapes on a blue background. Changes to the
// scene show in the next capture. Quality levels and render settings are shared by the whole
// program, so the tests set the values they depend on.
constexpr int kWidth = 160;
// Many pixel positions and interface rectangles below are written out for 160 x 120, so another
// size means working them out again.
constexpr int kHeight = 120;
using namespace renderpixels;

class RenderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so nothing below uses a
        // window that was not opened.
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen") << "run under CTest or set SDL_VIDEODRIVER";
        // Sets High before the window opens, because the level outlives a test; the shadow test,
        // for one, ends on level 0.
        QualitySettings::SetQualityLevel(2);
        window = t.engine().AddSystem<sdl::WindowSystem>(sdl::WindowOptions{kWidth, kHeight, false, false, "test"});
        ASSERT_TRUE(window->isOpen()) << window->error();
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<Texture2D> frame() {
        auto f = engine::testing::CaptureFrame(t, *window);
        EXPECT_TRUE(f);
        return f;
    }
    // A pixel by its share of the width and height (0, 0 top left).
    static Color32 at(const Texture2D& f, float fx, float fy) {
        // Scales by the size minus 1 so that a share of 1 lands on the last pixel: 1.0 gives x =
        // 159 and 0.5 gives 79 for a width of 160.
        return f.GetPixel(static_cast<int>(fx * (f.width() - 1)), static_cast<int>(fy * (f.height() - 1)));
    }
    // Captures a new frame on every call, so a test can change the scene and call it again at
    // once.
    Color32 centre() { return at(*frame(), 0.5f, 0.5f); }

    // An unrotated camera looks along +Z, which is why the tests place theirs at a negative z. The
    // default clear colour equals kBlue, the colour they expect wherever nothing is drawn.
    Camera* makeCamera(const std::string& name, Vector3 position, Color clear = Color::blue()) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* cam = go->AddComponent<Camera>();
        cam->clearColor = clear;
        return cam;
    }
    // The material is shared with the renderer, so a caller that keeps its pointer can go on
    // changing it after the mesh is made. The object itself is reached through the returned
    // renderer.
    MeshRenderer* makeMesh(PrimitiveType type, Vector3 position, std::shared_ptr<Material> material,
                           Vector3 scale = Vector3::one()) {
        GameObject* go = GameObject::Create("mesh");
        go->transform().SetPosition(position);
        go->transform().SetLocalScale(scale);
        return go->AddComponent<MeshRenderer>(type, std::move(material));
    }

    engine::testing::TestEngine t;
    sdl::WindowSystem* window = nullptr;
};
}  // namespace

TEST_F(RenderWindow, openingSetsTheScreenToTheDrawableAndNoDisplayOffscreen) {
    EXPECT_EQ(Screen::width, kWidth);
    EXPECT_EQ(Screen::height, kHeight);
    EXPECT_FALSE(Application::hasDisplay);  // the offscreen driver shows nothing to anyone
    auto f = frame();
    EXPECT_EQ(f->width(), kWidth);
    EXPECT_EQ(f->height(), kHeight);
    // No camera: the view is cleared to black.
    EXPECT_TRUE(near(at(*f, 0.5f, 0.5f), {0, 0, 0, 255}));
}

TEST_F(RenderWindow, everyPrimitiveShowsInTheCentreOverTheClearColourAndMirroredOnesToo) {
    makeCamera("cam", {0, 0, -4});
    struct Case {
        PrimitiveType type;
        Vector3 euler;
        Vector3 scale;
    };
    // The plane faces up and needs the -90 turn to show that side to the camera. A scale of -1
    // reverses the winding, so the culling has to be reversed with it. A box with its front culled
    // would still look red from the inside of its far wall, which makes the mirrored quad the
    // sharper case.
    const Case cases[] = {
        {PrimitiveType::Box, {0, 0, 0}, {1, 1, 1}},      {PrimitiveType::Box, {0, 0, 0}, {-1, 1, 1}},
        {PrimitiveType::Sphere, {0, 0, 0}, {1, 1, 1}},   {PrimitiveType::Capsule, {0, 0, 0}, {1, 1, 1}},
        {PrimitiveType::Cylinder, {0, 0, 0}, {1, 1, 1}}, {PrimitiveType::Quad, {0, 0, 0}, {1, 1, 1}},
        {PrimitiveType::Quad, {0, 0, 0}, {-1, 1, 1}},    {PrimitiveType::Plane, {-90, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " scale " << c.scale);
        MeshRenderer* r = makeMesh(c.type, {0, 0, 0}, unlit(Color::red()), c.scale);
        r->transform().SetRotation(Quaternion::Euler(c.euler));
        auto f = frame();
        EXPECT_TRUE(near(at(*f, 0.5f, 0.5f), kRed)) << show(at(*f, 0.5f, 0.5f));
        // The blue corners show that the shape has an outline in view; a frame flooded with red
        // would pass the centre check alone.
        for (auto [fx, fy] :
             {std::pair{0.0f, 0.0f}, std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f}, std::pair{1.0f, 1.0f}})
            EXPECT_TRUE(near(at(*f, fx, fy), kBlue)) << show(at(*f, fx, fy));
        // Without this the shapes would pile up at the origin, and an earlier one could colour the
        // centre for a later one that fails to draw.
        DestroyImmediate(&r->gameObject());
    }
}

TEST_F(RenderWindow, disablingTheRendererOrItsObjectHidesTheMeshInTheNextFrame) {
    makeCamera("cam", {0, 0, -4});
    MeshRenderer* box = makeMesh(PrimitiveType::Box, {0, 0, 0}, unlit(Color::red()));
    EXPECT_TRUE(near(centre(), kRed));
    box->SetEnabled(false);
    EXPECT_TRUE(near(centre(), kBlue));
    box->SetEnabled(true);
    EXPECT_TRUE(near(centre(), kRed));
    box->gameObject().SetActive(false);
    EXPECT_TRUE(near(centre(), kBlue));
    // Made active again first, so that the blue centre afterwards comes from the removal and not
    // from the inactive object.
    box->gameObject().SetActive(true);
    Destroy(box->gameObject());
    // Unlike DestroyImmediate, Destroy is followed by a step here, which gives the engine a frame
    // to carry it out.
    t.step();
    EXPECT_TRUE(near(centre(), kBlue));
}

TEST_F(RenderWindow, switchingCameraObjectsChangesTheViewAndTheHighestDepthDraws) {
    Camera* first = makeCamera("first", {0, 0, -4});
    first->gameObject().tag = "MainCamera";
    // The two views are 20 units apart with a box of a different colour in each, so the colour at
    // the centre tells which camera drew the frame.
    Camera* second = makeCamera("second", {20, 0, -4});
    second->gameObject().SetActive(false);
    makeMesh(PrimitiveType::Box, {0, 0, 0}, unlit(Color::red()));
    makeMesh(PrimitiveType::Box, {20, 0, 0}, unlit(Color::green()));
    EXPECT_TRUE(near(centre(), kRed));

    first->gameObject().SetActive(false);
    second->gameObject().SetActive(true);
    EXPECT_TRUE(near(centre(), kGreen));
    // The frame was still green, so drawing does not depend on the tag that main() looks for.
    EXPECT_EQ(Camera::main(), nullptr);  // the second one is not tagged

    first->gameObject().SetActive(true);
    second->gameObject().SetActive(false);
    EXPECT_TRUE(near(centre(), kRed));

    second->gameObject().SetActive(true);
    // Both cameras are active now, and the depth of 1 lifts the second above the first, which
    // keeps its default.
    second->depth = 1;
    EXPECT_TRUE(near(centre(), kGreen));
    second->SetEnabled(false);
    EXPECT_TRUE(near(centre(), kRed));
}

TEST_F(RenderWindow, textureOffsetPicksTheFrameOfATwoByFourSheet) {
    makeCamera("cam", {0, 0, -1.2f});
    // Frames of 8 x 8 pixels; frame (column c, row r counted from the bottom) has its own colour.
    auto colourOf = [](int c, int r) {
        return Color32{static_cast<std::uint8_t>(c * 200 + 40), static_cast<std::uint8_t>(r * 70 + 20), 90, 255};
    };
    auto sheet = std::make_shared<Texture2D>(16, 32);
    // Texture rows run from the top while r counts from the bottom: y 0 to 7 belongs to row 3 and
    // y 24 to 31 to row 0.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) sheet->SetPixel(x, y, colourOf(x / 8, 3 - y / 8));
    sheet->Apply();
    auto material = unlit(Color::white());
    material->mainTexture = sheet;
    // One frame is half the sheet wide and a quarter of it high; the offset then moves this window
    // across the sheet.
    material->mainTextureScale = {0.5f, 0.25f};
    makeMesh(PrimitiveType::Quad, {0, 0, 0}, material);

    const Vector2 cycle[] = {{0, 0},    {0.5f, 0},    {0, 0.25f}, {0.5f, 0.25f},
                             {0, 0.5f}, {0.5f, 0.5f}, {0, 0.75f}, {0.5f, 0.75f}};
    for (Vector2 offset : cycle) {
        SCOPED_TRACE(::testing::Message() << offset.x << ", " << offset.y);
        material->mainTextureOffset = offset;
        // Turns the offset back into a frame number: {0.5, 0.75} gives column 1 and row 3. Adding
        // 0.5 before the cast rounds instead of cutting off.
        Color32 want = colourOf(static_cast<int>(offset.x * 2 + 0.5f), static_cast<int>(offset.y * 4 + 0.5f));
        Color32 got = centre();
        EXPECT_TRUE(near(got, want)) << show(got) << " want " << show(want);
    }
}

TEST_F(RenderWindow, theDirectionalLightBrightensTheFacesTurnedToItOnly) {
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    makeCamera("cam", {0, 0, -4});
    makeMesh(PrimitiveType::Box, {0, 0, 0}, Material::Colored(Color::white()));
    GameObject* sun = GameObject::Create("sun");
    auto* light = sun->AddComponent<Light>();
    light->color = Color::white();
    light->intensity = 0.6f;

    // The front face looks at -Z; the sky term gives a side face 0.75 of the ambient light.
    const int ambientOnly = static_cast<int>(0.2f * 0.75f * 255);
    struct Case {
        const char* what;
        Vector3 euler;
        bool enabled;
        int minimum, maximum;
    };
    // An unturned light shines along +Z, straight at the face the camera sees. Turned by 180
    // degrees it reaches the opposite face, and the visible one is left with the ambient light.
    const Case cases[] = {
        {"shining at the face", {0, 0, 0}, true, ambientOnly + 140, 255},
        {"shining from behind", {0, 180, 0}, true, ambientOnly - 3, ambientOnly + 3},
        {"switched off", {0, 0, 0}, false, ambientOnly - 3, ambientOnly + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sun->transform().SetRotation(Quaternion::Euler(c.euler));
        light->SetEnabled(c.enabled);
        Color32 got = centre();
        EXPECT_GE(got.r, c.minimum) << show(got);
        EXPECT_LE(got.r, c.maximum) << show(got);
        // Box, light and ambient colour are all without tint, so red and blue must agree; the blue
        // background read by mistake would fail here.
        EXPECT_EQ(got.r, got.b);
    }
}

TEST_F(RenderWindow, aRaisedBodyDarkensTheFloorUnderItWhileTheLevelHasShadows) {
    // The line of sight sinks from height 1 to the floor at the origin and passes below the raised
    // box, so the darkened spot is in view.
    Camera* cam = makeCamera("cam", {0, 1, -6});
    cam->transform().LookAt({0, 0, 0});
    makeMesh(PrimitiveType::Plane, {0, 0, 0}, unlit(Color::white()), {20, 1, 20});
    makeMesh(PrimitiveType::Box, {0, 1.5f, 0}, unlit(Color::red()));
    GameObject* sun = GameObject::Create("sun");
    sun->transform().SetRotation(Quaternion::Euler(90, 0, 0));  // straight down
    sun->AddComponent<Light>();

    // Captures first and then projects the world point; its x and y can serve as pixel coordinates
    // because both the screen and the frame count from the top left.
    auto floorAt = [&](Vector3 world) {
        auto f = frame();
        Vector3 p = cam->WorldToScreenPoint(world);
        return f->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    Color32 under = floorAt({0, 0, 0});
    // With the light straight down the shadow lies right under the box, so a point 2.5 to the side
    // has to keep its full white.
    Color32 aside = floorAt({2.5f, 0, 0});
    EXPECT_TRUE(near(aside, {255, 255, 255, 255})) << show(aside);
    EXPECT_LT(under.r, 200) << show(under);
    // The floor is pure white, so an equal loss in red and green means that it got darker without
    // taking on a colour.
    EXPECT_EQ(under.r, under.g);  // darker, not tinted by the red box above

    QualitySettings::SetQualityLevel(0);  // Low: no shadows
    // The same spot in the same scene, so the return to white can only come from the change of
    // level.
    Color32 plain = floorAt({0, 0, 0});
    EXPECT_TRUE(near(plain, {255, 255, 255, 255})) << show(plain);
}

TEST_F(RenderWindow, transparentMaterialsBlendOverWhatIsBehind) {
    makeCamera("cam", {0, 0, -4});
    makeMesh(PrimitiveType::Quad, {0, 0, 0}, unlit(Color(1, 0, 0, 0.5f)));
    Color32 got = centre();
    // Half of the red over half of the blue gives 0.5 * 255, about 128, in both channels.
    EXPECT_TRUE(near(got, {128, 0, 128, 255}, 4)) << show(got);
}

TEST_F(RenderWindow, worldToScreenPointLandsOnTheDrawnObject) {
    Camera* cam = makeCamera("cam", {1, 2, -5});
    // The camera is moved and turned about two axes, so a mistake in either screen direction or in
    // the order of rotations would miss the balls.
    cam->transform().SetRotation(Quaternion::Euler(15, -10, 0));
    const Vector3 spots[] = {{-1.5f, 1.2f, 1}, {1.2f, 0.4f, 0}, {0, 2.8f, 2}};
    for (Vector3 spot : spots) {
        SCOPED_TRACE(::testing::Message() << spot);
        // The ball is 0.4 across, which leaves room for cutting the projected point down to whole
        // pixels.
        MeshRenderer* ball = makeMesh(PrimitiveType::Sphere, spot, unlit(Color::green()), {0.4f, 0.4f, 0.4f});
        auto f = frame();
        Vector3 p = cam->WorldToScreenPoint(spot);
        ASSERT_GT(p.z, 0);
        EXPECT_TRUE(near(f->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)), kGreen));
        // Removes the ball so that the next spot cannot be satisfied by one that is left over.
        DestroyImmediate(&ball->gameObject());
    }
}

namespace {
// Stands in for the UI layer: a fixed list of rectangles.
class FixedDrawList : public EngineSystem, public UIDrawSource {
public:
    std::vector<UIDrawCommand> commands;
    // Appends to the list and leaves what is already in it alone. The two numbers passed along go
    // unused, as the rectangles are fixed in pixels.
    void CollectDrawCommands(std::vector<UIDrawCommand>& out, int, int) override {
        out.insert(out.end(), commands.begin(), commands.end());
    }
};
}  // namespace

TEST_F(RenderWindow, uiRectanglesDrawOverTheViewTexturedTintedBlendedAndClipped) {
    makeCamera("cam", {0, 0, -4});
    makeMesh(PrimitiveType::Box, {0, 0, 0}, unlit(Color::red()));
    // Adding the list as a system is all it takes for its rectangles to reach the renderer;
    // nothing else here connects the two.
    auto* ui = t.engine().AddSystem<FixedDrawList>();
    auto halves = std::make_shared<Texture2D>(8, 1);  // white left half, black right half
    // Only the right half is written, because a new texture is already white.
    for (int x = 4; x < 8; ++x) halves->SetPixel(x, 0, {0, 0, 0, 255});
    halves->Apply();
    UIDrawCommand plain;
    plain.screenRect = {4, 4, 30, 20};
    plain.color = Color::green();
    UIDrawCommand textured;  // only the white half of the picture, tinted yellow
    textured.screenRect = {120, 4, 30, 20};
    textured.texture = halves;
    // Takes the left half of the picture, u from 0 to 0.5. White times the yellow tint is plain
    // yellow, which is what pixel (128, 12) must show.
    textured.uv = {0, 0, 0.5f, 1};
    textured.color = {1, 1, 0, 1};
    UIDrawCommand glass;  // half-transparent white over the red box
    glass.screenRect = {70, 50, 20, 20};
    glass.color = {1, 1, 1, 0.5f};
    UIDrawCommand clipped;  // a big rectangle of which only the clip square shows
    clipped.screenRect = {0, 80, 160, 40};
    clipped.color = Color::green();
    clipped.clip = {10, 100, 10, 10};
    ui->commands = {plain, textured, glass, clipped};

    auto f = frame();
    EXPECT_TRUE(near(f->GetPixel(15, 12), kGreen)) << show(f->GetPixel(15, 12));
    EXPECT_TRUE(near(f->GetPixel(128, 12), {255, 255, 0, 255})) << show(f->GetPixel(128, 12));
    // Half white over red leaves red at 255 and lifts green and blue to about 128.
    EXPECT_TRUE(near(f->GetPixel(80, 60), {255, 128, 128, 255}, 4)) << show(f->GetPixel(80, 60));
    EXPECT_TRUE(near(f->GetPixel(15, 105), kGreen)) << show(f->GetPixel(15, 105));
    // This pixel lies inside the big rectangle but outside its clip square, which covers x 10 to
    // 20 and y 100 to 110, so the background must remain.
    EXPECT_TRUE(near(f->GetPixel(40, 105), kBlue)) << show(f->GetPixel(40, 105));
    EXPECT_TRUE(near(f->GetPixel(2, 2), kBlue));
    // The clipped rectangle counts as well, so all four commands were taken on.
    EXPECT_EQ(window->renderer()->stats().uiCommands, 4);
}

TEST_F(RenderWindow, qualityLevelsSetResolutionScaleAndAntiAliasingWhichMayWait) {
    makeCamera("cam", {0, 0, -4});
    MeshRenderer* box = makeMesh(PrimitiveType::Box, {0, 0, 0}, unlit(Color::red()), {1.5f, 1.5f, 1.5f});
    // The turn gives the box slanted edges that cut through pixels; upright edges could fall
    // exactly between them and leave nothing to blend.
    box->transform().SetRotation(Quaternion::Euler(0, 0, 30));
    // Pixels that are neither the box's red nor the clear blue: edges blended by sampling.
    auto mixedPixels = [&] {
        auto f = frame();
        int mixed = 0;
        for (Color32 c : f->GetPixels32())
            if (!near(c, kRed, 8) && !near(c, kBlue, 8)) ++mixed;
        return mixed;
    };
    struct Case {
        int level;
        int width, height, samples;
    };
    // Scene sizes are 0.5, 0.75 and 1 times the 160 x 120 window, and only High asks for samples.
    for (Case c : {Case{0, 80, 60, 0}, Case{1, 120, 90, 0}, Case{2, 160, 120, 4}}) {
        SCOPED_TRACE(QualitySettings::names[static_cast<size_t>(c.level)]);
        QualitySettings::SetQualityLevel(c.level);
        // The statistics describe a drawn frame, so one has to be drawn after the change of level
        // before they are read.
        frame();
        const RenderStats& s = window->renderer()->stats();
        EXPECT_EQ(s.sceneWidth, c.width);
        EXPECT_EQ(s.sceneHeight, c.height);
        // A driver without multisampling (the plain software rasteriser) draws High single-sampled.
        EXPECT_EQ(s.samples, s.maxSamples >= 2 ? std::min(c.samples, s.maxSamples) : 0);
    }

    // Goes through level 1 to switch anti-aliasing off; after the loop above it could still be on
    // from High, and the next line would have nothing to put off.
    QualitySettings::SetQualityLevel(1);
    QualitySettings::SetQualityLevel(2, false);  // full size, anti-aliasing still off
    // At full size without samples a pixel is either box or background, so no mixed colour may
    // appear.
    EXPECT_EQ(mixedPixels(), 0);
    QualitySettings::SetQualityLevel(2, true);
    if (window->renderer()->stats().maxSamples >= 2)
        EXPECT_GT(mixedPixels(), 20);
    else
        EXPECT_EQ(mixedPixels(), 0);
}

TEST_F(RenderWindow, scheduledScreenshotsAreWrittenOnceTheirTimeHasCome) {
    makeCamera("cam", {0, 0, -4});
    makeMesh(PrimitiveType::Box, {0, 0, 0}, unlit(Color::red()));
    auto path = (t.persistentDir() / "shot.png").string();
    // A link planted where a temporary file could be named is not written through.
    const auto outside = t.persistentDir() / "outside.txt";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the link to it is made.
    std::ofstream(outside) << "keep";
    std::filesystem::create_symlink(outside, path + ".part");
    window->ScheduleScreenshot(path, 0.1);
    t.step(3);  // 0.05 s
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(window->pendingScreenshots(), 1);
    // Brings the total to about 0.11 s, past the 0.1 s the screenshot was set for, and it has to
    // be written within this call.
    t.advance(0.06);
    EXPECT_EQ(window->pendingScreenshots(), 0);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Decoding the written picture checks more than its presence: the size, the box in the middle
    // and the background in the corner have to be right.
    Texture2D shot;
    ASSERT_TRUE(shot.LoadImage(bytes));
    EXPECT_EQ(shot.width(), kWidth);
    EXPECT_TRUE(near(shot.GetPixel(kWidth / 2, kHeight / 2), kRed));
    EXPECT_TRUE(near(shot.GetPixel(0, 0), kBlue));
    EXPECT_TRUE(Debug::Contains("Screenshot written: " + path));
    // symlink_status looks at the entry itself and does not follow a link, so the screenshot must
    // be a real file of its own.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "keep");

    // The folder does not exist, so writing fails. The failure must show up in the log and must
    // not stop the step.
    window->ScheduleScreenshot((t.persistentDir() / "missing-dir" / "x.png").string(), 0);
    t.step();
    EXPECT_TRUE(Debug::ContainsSubstring("Screenshot could not be written"));
}

TEST_F(RenderWindow, resizingTheWindowResizesTheScreenAndTheFrame) {
    window->SetSize(200, 100);
    // The new size is checked after a step, which lets the engine take it in before Screen is
    // read.
    t.step();
    EXPECT_EQ(Screen::width, 200);
    EXPECT_EQ(Screen::height, 100);
    auto f = frame();
    EXPECT_EQ(f->width(), 200);
    EXPECT_EQ(f->height(), 100);
}

TEST_F(RenderWindow, roundShapesFillTheirOutlineAtEverySizeOnScreen) {
    Camera* cam = makeCamera("cam", {0, 0, -20});
    const float tanHalfFov = std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Half the image height covers tanHalfFov units at depth 1. With a field of view of 60, for
    // example, this is 60 / 0.577, about 104 pixels per unit.
    const float pixelsPerUnit = kHeight * 0.5f / tanHalfFov;  // at depth 1
    struct Case {
        PrimitiveType type;
        float diameter;
    };
    // From a few pixels across (the coarsest detail) to most of the view (the finest).
    const Case cases[] = {{PrimitiveType::Sphere, 0.5f},   {PrimitiveType::Sphere, 2.0f},
                          {PrimitiveType::Sphere, 12.0f},  {PrimitiveType::Cylinder, 0.5f},
                          {PrimitiveType::Cylinder, 2.0f}, {PrimitiveType::Cylinder, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " diameter " << c.diameter);
        const float r = c.diameter * 0.5f;
        // A sphere's outline is the circle it touches; a cylinder looked at end-on shows its near disc.
        float radiusPx = 0;
        MeshRenderer* shape = nullptr;
        if (c.type == PrimitiveType::Sphere) {
            shape = makeMesh(c.type, {0, 0, 0}, unlit(Color::red()), {c.diameter, c.diameter, c.diameter});
            // The eye sees a sphere along tangent lines, so its outline is wider than r / 20. For
            // a diameter of 12 it is 6 / sqrt(400 - 36), about 0.314, where the plain ratio gives
            // 0.3.
            radiusPx = pixelsPerUnit * r / std::sqrt(20.0f * 20.0f - r * r);
        } else {
            shape = makeMesh(c.type, {0, 0, 0}, unlit(Color::red()), {c.diameter, 1, c.diameter});
            // Turns the cylinder's axis towards the camera. With a y scale of 1 it reaches 1 unit
            // forward from its centre, so the near disc stands at distance 19.
            shape->transform().SetRotation(Quaternion::Euler(90, 0, 0));
            radiusPx = pixelsPerUnit * r / (20.0f - 1.0f);
        }
        auto f = frame();
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Measures from the middle of the pixel to the middle of the image, which is the
                // corner shared by the four central pixels.
                float d = std::hypot(x + 0.5f - kWidth * 0.5f, y + 0.5f - kHeight * 0.5f);
                Color32 got = f->GetPixel(x, y);
                // Only the band just inside the outline is checked: that is where too coarse a level
                // shows. Mesa's slower rasteriser (the one the emulated arm64 tests use) leaves single
                // pixels open along a fan's inner edges, which says nothing about the outline.
                if (d < radiusPx - 1.0f && d > radiusPx - 4.0f && !near(got, kRed)) ++wrong;
                // Pixels within 1 of the outline are left out on both sides, because anti-aliasing
                // may blend them into neither colour.
                if (d > radiusPx + 1.0f && !near(got, kBlue)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "outline radius " << radiusPx << " px";
        DestroyImmediate(&shape->gameObject());
    }
}

TEST_F(RenderWindow, aWhiteTextureLeavesLitAndUnlitSurfacesAsTheyAre) {
    // The three channels differ, so a texture path that mixed them up or dropped the ambient
    // colour would change the picture.
    RenderSettings::ambientLight = {0.3f, 0.25f, 0.2f, 1};
    Camera* cam = makeCamera("cam", {0.5f, 1.2f, -3});
    cam->transform().LookAt({0, 0, 0});
    GameObject* sun = GameObject::Create("sun");
    sun->transform().SetRotation(Quaternion::Euler(40, -30, 0));
    auto* light = sun->AddComponent<Light>();
    light->intensity = 0.9f;
    auto white = std::make_shared<Texture2D>(2, 2);
    white->Apply();
    // Materials with the texture and without it must give the same picture: a lit sphere with its
    // highlight, a tilted lit box, a glowing unlit capsule.
    auto frameWith = [&](bool textured) {
        std::vector<std::shared_ptr<Material>> materials = {Material::Colored({0.8f, 0.3f, 0.2f, 1}),
                                                            Material::Colored({0.2f, 0.6f, 0.9f, 1}),
                                                            unlit({0.4f, 0.9f, 0.3f, 1})};
        materials[2]->emission = {0.2f, 0.0f, 0.1f, 1};
        for (auto& m : materials)
            if (textured) m->mainTexture = white;
        std::vector<GameObject*> made = {
            &makeMesh(PrimitiveType::Sphere, {-0.9f, 0, 0}, materials[0], {1.4f, 1.4f, 1.4f})->gameObject(),
            &makeMesh(PrimitiveType::Box, {0.8f, 0, 0.3f}, materials[1])->gameObject(),
            &makeMesh(PrimitiveType::Capsule, {0.2f, 0.2f, -1.2f}, materials[2], {0.3f, 0.3f, 0.3f})->gameObject()};
        // The tilt shows several faces at different angles to the light, which compares more
        // shades than a box seen straight on.
        made[1]->transform().SetRotation(Quaternion::Euler(20, 35, 10));
        auto f = frame();
        for (GameObject* go : made) DestroyImmediate(go);
        return f;
    };
    auto plain = frameWith(false);
    auto textured = frameWith(true);
    int differing = 0, shaded = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Allows a difference of 1 per channel for rounding and nothing beyond it.
            if (!near(plain->GetPixel(x, y), textured->GetPixel(x, y), 1)) ++differing;
            if (!near(plain->GetPixel(x, y), kBlue, 8)) ++shaded;
        }
    EXPECT_EQ(differing, 0);
    // Two empty frames would agree as well, so at least a tenth of the image, more than 1920
    // pixels, has to differ from the background.
    EXPECT_GT(shaded, kWidth * kHeight / 10);  // the shapes are in view
}
