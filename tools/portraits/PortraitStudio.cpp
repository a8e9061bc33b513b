#include "tools/portraits/PortraitStudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "content/FighterFigures.h"
#include "content/Fighters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace portraits {

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;
// Frames of the idle clip before the picture: the pose has left the rest pose by then.
constexpr int kSettleFrames = 24;
constexpr float kFieldOfView = 28.0f;
// What the picture shows from the top of the head down: head and chest.
constexpr float kViewHeight = 1.12f;
// The figure turns this far from facing the camera, its lead shoulder forward.
constexpr float kThreeQuarterYaw = 34.0f;

// The selection screen's blues: a glow behind the head fading to the screen's deep navy.
const Color kGlow{0.3f, 0.37f, 0.66f, 1};
const Color kNavy{0.06f, 0.07f, 0.15f, 1};
const Color kKeyColour{1.0f, 0.95f, 0.86f, 1};
const Color kRimColour{0.55f, 0.72f, 1.0f, 1};
const Color kAmbient{0.34f, 0.34f, 0.4f, 1};

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<engine::Texture2D> backdropTexture() {
    constexpr int kSize = 128;
    auto tex = std::make_shared<engine::Texture2D>(kSize, kSize);
    tex->name = "PortraitBackdrop";
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float fx = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
            float fy = (static_cast<float>(y) + 0.5f) / kSize - 0.4f;
            float t = std::clamp(1.0f - std::hypot(fx, fy) / 0.62f, 0.0f, 1.0f);
            t = t * t * (3 - 2 * t);
            Color c{kNavy.r + (kGlow.r - kNavy.r) * t, kNavy.g + (kGlow.g - kNavy.g) * t,
                    kNavy.b + (kGlow.b - kNavy.b) * t, 1};
            tex->SetPixel(x, y, {channel(c.r), channel(c.g), channel(c.b), 255});
        }
    }
    return tex;
}

struct Stage {
    GameObject* root = nullptr;
    GameObject* backdrop = nullptr;
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    engine::Transform* head = nullptr;  // null without a fighter, or when its figure has no rig
};

Stage buildStage(const content::FighterDefinition& fighter, const PortraitShot& shot) {
    Stage s;
    s.root = GameObject::Create("Portrait Stage");

    GameObject* lightObject = GameObject::Create("Light", s.root);
    s.light = lightObject->AddComponent<engine::Light>();

    GameObject* camObject = GameObject::Create("Portrait Camera", s.root);
    camObject->tag = "MainCamera";
    s.camera = camObject->AddComponent<engine::Camera>();
    s.camera->fieldOfView = kFieldOfView;
    s.camera->nearClipPlane = 0.1f;
    s.camera->farClipPlane = 50.0f;
    s.camera->clearColor = kNavy;

    // The backdrop stands behind the fighter across the whole view; it is lit by nothing.
    s.backdrop = GameObject::Create("Backdrop", s.root);
    auto material = std::make_shared<engine::Material>();
    material->mainTexture = backdropTexture();
    material->unlit = true;
    auto* backdropRenderer = s.backdrop->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Quad, material);
    backdropRenderer->castShadows = false;

    if (shot.withFighter) {
        GameObject* body = GameObject::Create("Fighter " + fighter.id, s.root);
        // The model is yawed under its root for the fight; undo that, then turn three-quarters.
        body->transform().SetRotation(
            engine::Quaternion::Euler(0, -content::ModelYaw(content::FighterRole::Player) + kThreeQuarterYaw, 0));
        content::FighterModel model = content::BuildFighterModel(fighter, *body, content::FighterRole::Player);
        if (model.rig) s.head = model.rig->GetJoint(content::joint::kHead);
    }
    return s;
}

// The head joint after the pose has settled; a standing figure's when there is none.
Vector3 headOf(const Stage& s) { return s.head ? s.head->position() : Vector3{0, 1.55f, 0}; }

void frame(Stage& s) {
    const float halfViewTan = std::tan(kFieldOfView * 0.5f * 3.14159265f / 180.0f);
    Vector3 head = headOf(s);
    float top = head.y + 0.42f;  // the head joint is the neck; the skull reaches about this far above
    Vector3 target{head.x, top - kViewHeight * 0.5f, head.z};
    float distance = kViewHeight * 0.5f / halfViewTan;
    // A little above the eyes, looking slightly down, as a portrait photographer stands.
    Vector3 eye = target + Vector3{0, 0.12f, distance};
    s.camera->transform().SetPosition(eye);
    s.camera->transform().LookAt(target);
    // Far enough behind to stay out of focus, a little wider than the view at that distance.
    const float behind = 2.4f;
    const float span = 2.2f * (distance + behind) * halfViewTan;
    s.backdrop->transform().SetPosition({target.x, target.y, target.z - behind});
    // Turned round to face the camera.
    s.backdrop->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    s.backdrop->transform().SetLocalScale({span, span, 1});
}

std::shared_ptr<engine::Texture2D> capture(engine::Engine& engine, engine::sdl::WindowSystem& window) {
    window.CaptureNextFrame();
    engine.RunFrame(kFrame);
    return window.capturedFrame();
}

// The key pass plus the rim pass (when there is one), averaged down by the supersampling factor.
std::shared_ptr<engine::Texture2D> compose(const engine::Texture2D& key, const engine::Texture2D* rim,
                                           const PortraitShot& shot) {
    auto out = std::make_shared<engine::Texture2D>(shot.size, shot.size);
    const int ss = shot.supersample;
    const float n = static_cast<float>(ss * ss);
    for (int y = 0; y < shot.size; ++y) {
        for (int x = 0; x < shot.size; ++x) {
            float r = 0, g = 0, b = 0;
            for (int dy = 0; dy < ss; ++dy) {
                for (int dx = 0; dx < ss; ++dx) {
                    Color32 k = key.GetPixel(x * ss + dx, y * ss + dy);
                    Color32 l = rim ? rim->GetPixel(x * ss + dx, y * ss + dy) : Color32{0, 0, 0, 255};
                    r += std::min(255, k.r + l.r);
                    g += std::min(255, k.g + l.g);
                    b += std::min(255, k.b + l.b);
                }
            }
            out->SetPixel(x, y, {channel(r / n / 255.0f), channel(g / n / 255.0f), channel(b / n / 255.0f), 255});
        }
    }
    return out;
}

}  // namespace

engine::sdl::WindowOptions StudioWindow(const PortraitShot& shot) {
    engine::sdl::WindowOptions o;
    o.width = o.height = shot.size * shot.supersample;
    o.resizable = false;
    o.title = "Ringside portraits";
    return o;
}

std::shared_ptr<engine::Texture2D> RenderPortrait(engine::Engine& engine, engine::sdl::WindowSystem& window,
                                                  const content::FighterDefinition& fighter, const PortraitShot& shot,
                                                  std::string& error) {
    if (shot.size < 8 || shot.supersample < 1 || shot.supersample > 4) {
        error = "a portrait is at least 8 pixels with a supersampling of 1 to 4";
        return nullptr;
    }
    const int side = shot.size * shot.supersample;
    if (!window.isOpen() || window.drawableWidth() != side || window.drawableHeight() != side) {
        error = "the studio window is not open at " + std::to_string(side) + " x " + std::to_string(side);
        return nullptr;
    }
    const engine::Color ambient = engine::RenderSettings::ambientLight;
    const float timeScale = engine::Time::timeScale;
    Stage stage = buildStage(fighter, shot);
    for (int i = 0; i < kSettleFrames; ++i) engine.RunFrame(kFrame);
    frame(stage);
    // The pose holds still between the two passes.
    engine::Time::timeScale = 0;

    // Key: warm, from above the camera's left, with the room's ambient.
    engine::RenderSettings::ambientLight = kAmbient;
    stage.light->color = kKeyColour;
    stage.light->intensity = 1.05f;
    stage.light->transform().SetRotation(engine::Quaternion::Euler(32, 160, 0));
    std::shared_ptr<engine::Texture2D> key = capture(engine, window);

    // Rim: cool, from behind and to the right, over black, so only the lit edges add.
    engine::RenderSettings::ambientLight = Color::black();
    stage.light->color = kRimColour;
    stage.light->intensity = 2.0f;
    stage.light->transform().SetRotation(engine::Quaternion::Euler(22, -55, 0));
    stage.backdrop->SetActive(false);
    stage.camera->clearColor = Color::black();
    std::shared_ptr<engine::Texture2D> rim = shot.withFighter ? capture(engine, window) : nullptr;

    engine::DestroyImmediate(stage.root);
    engine::RenderSettings::ambientLight = ambient;
    engine::Time::timeScale = timeScale;
    if (!key || (shot.withFighter && !rim)) {
        error = "the renderer gave back no frame";
        return nullptr;
    }
    std::shared_ptr<engine::Texture2D> picture = compose(*key, rim.get(), shot);
    picture->name = fighter.id;
    return picture;
}

bool WritePortrait(const engine::Texture2D& picture, const std::string& path, std::string& error) {
    std::vector<std::uint8_t> png = picture.EncodeToPNG();
    if (png.empty()) {
        error = "the picture could not be encoded as PNG";
        return false;
    }
    namespace fs = std::filesystem;
    std::string temp = path + ".part";
    std::error_code ec;
    fs::remove(temp, ec);  // a stale or planted file under the temporary name goes first
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            error = "cannot write " + temp;
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        error = "cannot move the picture to " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace portraits
