/*
 * Builds a small demonstration scene in code: a camera, a sun and a ring of lit primitives first,
 * then a canvas with a title panel and a button. Small helpers create one object each and hand it
 * back, so the two building steps can set it up further. Two behaviours attached during the build
 * keep the box turning and the banner changing frame. The textures are painted pixel by pixel. The
 * click handler finds the sphere by its object name, which is the only tie between the screen and
 * the world.
 */
#include "content/ShowcaseScene.h"

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace content {

using namespace engine;

namespace {
// Turns its object about the vertical axis.
class ShowcaseSpinner : public MonoBehaviour {
public:
    float degreesPerSecond = 40.0f;
    // Scaling by the frame's time keeps the speed independent of the frame rate: at 40 degrees per
    // second a full turn takes 9 seconds.
    void Update() override { transform().Rotate({0, degreesPerSecond * Time::deltaTime, 0}); }
};

// Steps the first material's texture offset through the frames of a 2 x 4 sheet.
class ShowcaseSheetCycler : public MonoBehaviour {
public:
    // Eight frames of 0.35 s make a loop of 2.8 s.
    float secondsPerFrame = 0.35f;
    void Update() override {
        auto* r = GetComponent<MeshRenderer>();
        // Time is added only after this check, so while there is no renderer or material the
        // animation holds its place instead of running on unseen.
        if (!r || !r->material) return;
        elapsed_ += Time::deltaTime;
        // The whole frames elapsed, wrapped to 0..7. At 1.9 s, 1.9 / 0.35 is 5.4, so frame 5:
        // column 1, row 2, offset {0.5, 0.5}.
        int frame = static_cast<int>(elapsed_ / secondsPerFrame) % 8;
        // The steps of 0.5 and 0.25 are one cell of the sheet. They fit only a material whose
        // texture scale is {0.5, 0.25}, as buildWorld sets for the banner.
        r->material->mainTextureOffset = {static_cast<float>(frame % 2) * 0.5f, static_cast<float>(frame / 2) * 0.25f};
    }

private:
    float elapsed_ = 0.0f;
};

std::shared_ptr<Material> lit(Color c) { return Material::Colored(c); }

// Returns the renderer rather than the object, so a caller can turn off shadows in the same
// expression and still reach the object through gameObject().
MeshRenderer* addPrimitive(const std::string& name, PrimitiveType type, Vector3 position, Vector3 scale,
                           std::shared_ptr<Material> material) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    return go->AddComponent<MeshRenderer>(type, std::move(material));
}

// Two soft tones in squares, so the floor reads as a surface with depth.
std::shared_ptr<Texture2D> checkerTexture() {
    const int n = 64;
    auto t = std::make_shared<Texture2D>(n, n);
    t->name = "ShowcaseChecker";
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Squares of 32 pixels give a 2 x 2 pattern, which repeats without a seam. Pixel (40,
            // 10) gives 1 + 0, an odd sum, so it is light; (40, 40) gives 2 and is dark.
            bool dark = ((x / 32) + (y / 32)) % 2 == 0;
            t->SetPixel(x, y, dark ? Color32{200, 204, 214, 255} : Color32{236, 238, 244, 255});
        }
    t->Apply();
    return t;
}

// A 2 x 4 sheet of frames, each a band of colour with a bar that moves from frame to frame.
std::shared_ptr<Texture2D> bannerSheet() {
    const int fw = 64, fh = 32;
    auto t = std::make_shared<Texture2D>(fw * 2, fh * 4);
    t->name = "ShowcaseBannerSheet";
    for (int frame = 0; frame < 8; ++frame) {
        int col = frame % 2;
        int rowFromBottom = frame / 2;
        // Pixel rows are written here from the top, while the cycler's offsets count from the
        // bottom, so the row is flipped. Frame 5 has row 2 from the bottom and starts at pixel row
        // 32; frame 0 starts at 96.
        int top = (3 - rowFromBottom) * fh;
        // Red climbs from 40 to 138 and blue falls from 120 to 78 over the eight frames, so both
        // casts stay within a byte.
        Color32 band{static_cast<std::uint8_t>(40 + frame * 14), 52, static_cast<std::uint8_t>(120 - frame * 6), 255};
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                // The 64-pixel width splits into eight strips of 8, one per frame: in frame 3 the
                // bar covers x 24 to 31, and in frame 7 it reaches the right edge.
                bool bar = x / 8 == frame;
                t->SetPixel(col * fw + x, top + y, bar ? Color32{255, 236, 120, 255} : band);
            }
    }
    t->Apply();
    return t;
}

void buildRing() {
    // The mat, four corner posts and three ropes a side; flat or thin parts cast no blob.
    MeshRenderer* mat =
        addPrimitive("Ring Mat", PrimitiveType::Box, {0, 0.25f, 0}, {8, 0.5f, 8}, lit({0.60f, 0.66f, 0.78f, 1}));
    mat->castShadows = false;
    const float corner = 3.8f;
    int post = 0;
    for (float x : {-corner, corner})
        for (float z : {-corner, corner}) {
            // Posts are counted 0 to 3 in loop order, so 0 and 3 are red. Those are the corners
            // (-, -) and (+, +), which face each other across the ring.
            Color c = (post++ % 3 == 0) ? Color{0.80f, 0.18f, 0.16f, 1} : Color{0.18f, 0.32f, 0.78f, 1};
            addPrimitive("Post", PrimitiveType::Cylinder, {x, 1.3f, z}, {0.24f, 0.8f, 0.24f}, lit(c));
        }
    const Color rope{0.92f, 0.92f, 0.95f, 1};
    for (float height : {1.0f, 1.4f, 1.8f}) {
        // The same value serves as z for the ropes along x and as x for those along z, so each
        // height gets four ropes. A length of 2 * corner, 7.6, spans from post centre to post
        // centre.
        for (float side : {-corner, corner}) {
            addPrimitive("Rope", PrimitiveType::Box, {0, height, side}, {2 * corner, 0.06f, 0.06f}, lit(rope))
                ->castShadows = false;
            addPrimitive("Rope", PrimitiveType::Box, {side, height, 0}, {0.06f, 0.06f, 2 * corner}, lit(rope))
                ->castShadows = false;
        }
    }
}

void buildWorld() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0, 4.6f, -10.5f});
    // Aimed after the position is set, because the direction to the target depends on where the
    // camera stands.
    cameraObject->transform().LookAt({0, 1.1f, 0.5f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->clearColor = {0.42f, 0.58f, 0.80f, 1};

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Quaternion::Euler(50, -35, 0));
    auto* light = sun->AddComponent<Light>();
    light->color = {1.0f, 0.95f, 0.86f, 1};
    light->intensity = 0.9f;
    RenderSettings::ambientLight = {0.36f, 0.39f, 0.48f, 1};

    auto floorMaterial = lit({0.55f, 0.58f, 0.64f, 1});
    floorMaterial->mainTexture = checkerTexture();
    // Twenty repeats of the two-square pattern make 40 squares along each side of the floor.
    floorMaterial->mainTextureScale = {20, 20};
    MeshRenderer* floor = addPrimitive("Floor", PrimitiveType::Plane, {0, 0, 0}, {80, 1, 80}, floorMaterial);
    floor->castShadows = false;
    buildRing();

    // Heights are chosen so that the shapes rest on the mat, whose top is at 0.5: the box's centre
    // at 1.05 less half its 1.1 size, and the sphere's at 1.2 less its 0.7 radius.
    MeshRenderer* box = addPrimitive("Box", PrimitiveType::Box, {-1.9f, 1.05f, 0.6f}, {1.1f, 1.1f, 1.1f},
                                     lit({0.88f, 0.26f, 0.20f, 1}));
    box->gameObject().AddComponent<ShowcaseSpinner>();
    // The click handler looks this object up as "Sphere", so renaming it stops the colour change.
    // Its colour is also the first palette entry in buildScreen.
    addPrimitive("Sphere", PrimitiveType::Sphere, {0, 1.2f, -0.4f}, {1.4f, 1.4f, 1.4f}, lit({0.95f, 0.74f, 0.22f, 1}));
    addPrimitive("Capsule", PrimitiveType::Capsule, {1.8f, 1.5f, 0.4f}, {0.9f, 1.0f, 0.9f},
                 lit({0.24f, 0.68f, 0.42f, 1}));
    MeshRenderer* ball = addPrimitive("Floating Ball", PrimitiveType::Sphere, {0.6f, 2.6f, 2.0f}, {0.55f, 0.55f, 0.55f},
                                      lit({0.85f, 0.40f, 0.75f, 1}));
    ball->material->emission = {0.08f, 0.02f, 0.06f, 1};

    auto bannerMaterial = std::make_shared<Material>();
    bannerMaterial->mainTexture = bannerSheet();
    // Shows one cell of the 2 x 4 sheet at a time; change it together with the sheet's layout and
    // the cycler's offsets.
    bannerMaterial->mainTextureScale = {0.5f, 0.25f};
    bannerMaterial->unlit = true;
    MeshRenderer* banner =
        addPrimitive("Banner", PrimitiveType::Quad, {0, 3.4f, 7.0f}, {4.4f, 2.0f, 1}, bannerMaterial);
    banner->gameObject().AddComponent<ShowcaseSheetCycler>();
    // The stands sit at z 7.05, just behind the banner at 7.0 as seen from the camera, so they do
    // not cut through the picture.
    for (float x : {-2.0f, 2.0f})
        addPrimitive("Banner Stand", PrimitiveType::Cylinder, {x, 1.2f, 7.05f}, {0.12f, 1.2f, 0.12f},
                     lit({0.30f, 0.31f, 0.35f, 1}));
}

GameObject* placed(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<UIRect>()->SetAnchored(anchor, size, position);
    return go;
}

Text* addText(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
              const std::string& words, int fontSize, TextAnchor alignment) {
    auto* text = placed(parent, name, anchor, size, position)->AddComponent<Text>();
    text->text = words;
    text->fontSize = fontSize;
    text->alignment = alignment;
    // The button's label covers its whole face, so text is kept out of pointer hits and leaves
    // them to the image beneath.
    text->raycastTarget = false;
    return text;
}

void buildScreen() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<UIRect>();

    auto* panel = placed(canvas, "Title Panel", {0, 1}, {520, 120}, {280, -80})->AddComponent<Image>();
    panel->color = {0.06f, 0.08f, 0.14f, 0.55f};
    panel->raycastTarget = false;
    Text* title = addText(&panel->gameObject(), "Title", {0.5f, 0.5f}, {480, 60}, {0, 18}, "RINGSIDE", 44,
                          TextAnchor::MiddleLeft);
    title->fontStyle = FontStyle::Bold;
    Text* status = addText(&panel->gameObject(), "Status", {0.5f, 0.5f}, {480, 36}, {0, -30}, "Renderer showcase", 22,
                           TextAnchor::MiddleLeft);
    status->color = {0.85f, 0.9f, 1.0f, 1};

    auto* face = placed(canvas, "Click Button", {0.5f, 0}, {300, 84}, {0, 80})->AddComponent<Image>();
    face->color = {0.93f, 0.36f, 0.18f, 1};
    auto* button = face->gameObject().AddComponent<Button>();
    Text* label = addText(&face->gameObject(), "Label", {0.5f, 0.5f}, {300, 84}, {0, 0}, "Click me", 30,
                          TextAnchor::MiddleCenter);
    label->fontStyle = FontStyle::Bold;

    // Each click counts on the panel and gives the sphere the next colour of a small palette.
    const Color palette[] = {
        {0.95f, 0.74f, 0.22f, 1}, {0.30f, 0.75f, 0.95f, 1}, {0.95f, 0.35f, 0.55f, 1}, {0.55f, 0.90f, 0.40f, 1}};
    // The count is on the heap because the handler runs long after this function returns, and
    // copies of the handler must share one number.
    auto clicks = std::make_shared<int>(0);
    Ref<Text> statusRef(status);
    button->onClick.AddListener([clicks, statusRef, palette] {
        ++*clicks;
        if (Text* status = statusRef.get())
            status->text = "Clicked " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times");
        // Looked up on each click, so a missing sphere only skips the recolouring. The count is
        // raised first: click 1 shows palette entry 1, and click 4 comes back to entry 0, the
        // starting colour.
        if (GameObject* sphere = GameObject::Find("Sphere"))
            if (auto* r = sphere->GetComponent<MeshRenderer>()) r->material->color = palette[*clicks % 4];
    });
}
}  // namespace

void BuildShowcaseScene() {
    buildWorld();
    buildScreen();
}

}  // namespace content
