// The stands rise behind the far ropes, so the crowd fills the top of the picture behind the
// fighters: bright, busy colour against which dark suits read as silhouettes. Unlit materials
// keep the crowd, signs and light rigs bright whatever the key light does.
#include "content/ArenaDressing.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "content/SeeThroughFade.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Animate_Crowd.h"
#include "game/FPSReader.h"
#include "game/lightEnabler.h"
#include "game/randomrope.h"
#include "game/transparent.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// at is a world position even when there is a parent, while scale is local. Callers therefore pass
// full coordinates, as the posts do for their parts. The renderer is returned so that callers can
// reach the object through it.
engine::MeshRenderer* shape(const std::string& name, GameObject* parent, PrimitiveType type, Vector3 at, Vector3 scale,
                            std::shared_ptr<engine::Material> material) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(scale);
    auto* r = go->AddComponent<engine::MeshRenderer>(type, std::move(material));
    r->castShadows = false;
    return r;
}

std::shared_ptr<engine::Material> lit(Color c) { return engine::Material::Colored(c); }
std::shared_ptr<engine::Material> glow(Color c) {
    auto m = engine::Material::Colored(c);
    m->unlit = true;
    return m;
}

engine::Color32 c32(float r, float g, float b, float a = 1) {
    // Clamps, then rounds to the nearest byte: 0.5 gives 128, and anything above 1 gives 255.
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(r), ch(g), ch(b), ch(a)};
}

// Both ends are included, so radius 8 draws a disc 17 pixels across.
void disc(engine::Texture2D& t, int cx, int cy, int r, engine::Color32 c) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) t.SetPixel(x, y, c);
}

// The far edges are excluded, and a width or height of zero or less draws nothing.
void rect(engine::Texture2D& t, int x0, int y0, int w, int h, engine::Color32 c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) t.SetPixel(x, y, c);
}

// Ropes: three strands along the far side and both ends, in one colour scheme per variant.
GameObject* ropeSet(const std::string& name, const RingSize& ring, const Color (&colours)[3]) {
    GameObject* set = GameObject::Create(name);
    // The ropes run 0.2 outside the ring's edge.
    const float cx = ring.halfWidth + 0.2f, cz = ring.halfDepth + 0.2f;
    const float heights[] = {0.55f, 0.95f, 1.35f};
    for (int i = 0; i < 3; ++i) {
        // Just the far side, at -cz, gets a long strand. The near side stays open so that no rope
        // crosses the view.
        shape("Rope", set, PrimitiveType::Box, {0, heights[i], -cz}, {2 * cx, 0.06f, 0.06f}, lit(colours[i]));
        for (float x : {-cx, cx})
            shape("Rope", set, PrimitiveType::Box, {x, heights[i], 0}, {0.06f, 0.06f, 2 * cz}, lit(colours[i]));
    }
    return set;
}

void buildRopes(const RingSize& ring) {
    const Color classic[3] = {{0.95f, 0.95f, 0.97f}, {0.95f, 0.95f, 0.97f}, {0.95f, 0.95f, 0.97f}};
    const Color champion[3] = {{0.85f, 0.12f, 0.12f}, {0.95f, 0.95f, 0.97f}, {0.15f, 0.3f, 0.85f}};
    GameObject* first = ropeSet("Ropes Classic", ring, classic);
    GameObject* second = ropeSet("Ropes Champion", ring, champion);
    auto* switcher = GameObject::Create("Rope Variants")->AddComponent<game::randomrope>();
    // Both sets stand in the same place and are still active here; the switcher receives them as
    // its choices.
    switcher->a = {first, second};
}

void buildStands() {
    // One texture serves all sections, while each section below gets a material of its own, so its
    // texture settings can change without touching its neighbours.
    auto sheet = CrowdSheet();
    const float tiers[][3] = {{-4.6f, 0.2f, 1.5f}, {-6.0f, 1.2f, 1.6f}, {-7.4f, 2.3f, 1.7f}};  // z, base y, height
    int section = 0;
    for (const auto& tier : tiers) {
        const float z = tier[0], base = tier[1], height = tier[2];
        shape("Stand Tier", nullptr, PrimitiveType::Box, {0, base - 0.5f, z - 0.4f}, {40, 1.0f + base, 1.6f},
              lit({0.2f, 0.18f, 0.26f}));
        // Six sections per tier, 6 apart. The quads are 6.05 wide, so neighbours overlap slightly
        // and leave no gap.
        for (float x = -15.0f; x <= 15.0f; x += 6.0f) {
            auto material = glow(Color::white());
            material->mainTexture = sheet;
            // The sheet is two frames wide and four high, so this scale shows a single frame at a
            // time.
            material->mainTextureScale = {0.5f, 0.25f};
            material->transparent = true;
            auto* crowd = shape("Crowd " + std::to_string(section++), nullptr, PrimitiveType::Quad,
                                {x, base + height * 0.5f, z}, {6.05f, height, 1}, material);
            // Half a turn makes the picture face the ring instead of the back wall.
            crowd->gameObject().transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
            crowd->gameObject().AddComponent<game::Animate_Crowd>()->Rend = crowd;
        }
    }
    // The back wall of the hall with a lit sign and light rigs above the ring.
    shape("Hall Wall", nullptr, PrimitiveType::Box, {0, 4.5f, -9.0f}, {44, 11, 0.5f}, lit({0.16f, 0.15f, 0.3f}));
    shape("Sign", nullptr, PrimitiveType::Box, {0, 5.4f, -8.7f}, {9, 1.2f, 0.1f}, glow({0.95f, 0.62f, 0.1f}));
    // Stands just in front of the sign and is smaller, so the bright box behind shows as a border,
    // 0.2 wide at the sides and 0.15 above and below.
    shape("Sign Face", nullptr, PrimitiveType::Box, {0, 5.4f, -8.6f}, {8.6f, 0.9f, 0.1f}, glow({0.12f, 0.05f, 0.18f}));
    for (float x : {-10.5f, -3.5f, 3.5f, 10.5f})
        shape("Light Rig", nullptr, PrimitiveType::Box, {x, 6.6f, -2.0f}, {4.5f, 0.18f, 0.35f},
              glow({1.0f, 0.96f, 0.85f}));
}

// Corner spotlights: a beam of light falls on the corner while it is on. Walking into either
// corner trigger switches both (the switches share their flag).
void buildSpotlights(const RingSize& ring) {
    // Parent of both beams and both lamps, so one SetActive call switches them all.
    GameObject* beams = GameObject::Create("Corner Spotlights");
    for (float x : {-ring.halfWidth + 0.6f, ring.halfWidth - 0.6f}) {
        auto beam = glow({1.0f, 0.95f, 0.7f, 0.16f});
        beam->transparent = true;
        shape("Beam", beams, PrimitiveType::Cylinder, {x, 2.2f, -ring.halfDepth + 0.6f}, {1.4f, 2.2f, 1.4f}, beam);
        shape("Lamp", beams, PrimitiveType::Sphere, {x, 4.5f, -ring.halfDepth + 0.6f}, {0.4f, 0.4f, 0.4f},
              glow({1.0f, 0.95f, 0.7f}));
    }
    beams->SetActive(false);
    // The flag is static and outlives a scene. It is reset together with the beams, so a rebuilt
    // arena starts with flag and lights both off.
    game::lightEnabler::lightAlter = false;
    for (float x : {-ring.halfWidth + 0.6f, ring.halfWidth - 0.6f}) {
        GameObject* zone = GameObject::Create("Light Switch");
        // Centred at 0.9 with a height of 1.8, the trigger stands on the floor and covers a
        // fighter's height.
        zone->transform().SetPosition({x, 0.9f, -ring.halfDepth + 0.6f});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {0.8f, 1.8f, 0.8f};
        zone->AddComponent<game::lightEnabler>()->light = beams;
    }
}

// "on" takes the post into "SeeThrough", where it fades (SeeThroughFade); off brings it back.
std::shared_ptr<const engine::AnimatorController> postController() {
    // Parsed on the first call and then shared by the posts.
    static const auto controller = [] {
        auto loaded = engine::AnimatorController::FromJson(R"({
          "name": "SeeThroughPost",
          "parameters": [ { "name": "on", "type": "bool" } ],
          "defaultState": "Solid",
          "states": [ { "name": "Solid", "loop": true }, { "name": "SeeThrough", "loop": true } ],
          "transitions": [
            { "from": "Solid", "to": "SeeThrough", "conditions": [ { "parameter": "on", "mode": "if" } ] },
            { "from": "SeeThrough", "to": "Solid", "conditions": [ { "parameter": "on", "mode": "ifNot" } ] }
          ]
        })");
        // A failed load is logged, not thrown, and the function still returns whatever asset the
        // result holds.
        if (!loaded.ok()) engine::Debug::LogError("see-through post controller: " + loaded.error);
        return loaded.asset;
    }();
    return controller;
}

// The near corner posts fade to a ghost while the camera passes close to them, so they never
// hide the fighters. The camera carries a small probe tagged "ring".
void buildSeeThroughPosts(const RingSize& ring, GameObject* camera) {
    const float cx = ring.halfWidth + 0.2f, cz = ring.halfDepth + 0.2f;
    for (float x : {-cx, cx}) {
        GameObject* post = GameObject::Create("Near Post");
        post->transform().SetPosition({x, 0, cz});
        // Red post on the +x side, blue on the -x side.
        const Color corner = x > 0 ? Color(0.85f, 0.16f, 0.14f) : Color(0.16f, 0.3f, 0.82f);
        shape("Post", post, PrimitiveType::Cylinder, {x, 0.75f, cz}, {0.2f, 0.75f, 0.2f}, lit(corner));
        shape("Pad", post, PrimitiveType::Box, {x, 1.0f, cz}, {0.26f, 0.9f, 0.26f}, lit(Color(0.92f, 0.92f, 0.95f)));
        auto* animator = post->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = postController();
        post->AddComponent<SeeThroughFade>()->ani = animator;

        GameObject* zone = GameObject::Create("See Through");
        // The zone lies on the camera's side of the post: 6 deep around cz + 4.5, it runs from cz
        // + 1.5 to cz + 7.5. It is drawn in toward the middle by a quarter of x and covers heights
        // 0.5 to 4.5.
        zone->transform().SetPosition({x * 0.75f, 2.5f, cz + 4.5f});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {4.0f, 4.0f, 6.0f};
        auto* see = zone->AddComponent<game::transparent>();
        // Ties the zone to its own post and animator, so the left and right posts fade
        // independently.
        see->cube = post;
        see->ani = animator;
    }
    // Without a camera the posts and zones are still built, but no probe is made to enter them.
    if (!camera) return;
    GameObject* probe = GameObject::Create("Camera Probe", camera);
    probe->tag = "ring";
    probe->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    // A kinematic body without gravity lets the probe take part in trigger tests while it follows
    // the camera, with no force moving it.
    auto* body = probe->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

}  // namespace

std::shared_ptr<engine::Texture2D> CrowdSheet() {
    // Painted on the first call and kept for the life of the program; later calls return the same
    // texture, so a change to it shows in all users.
    static std::shared_ptr<engine::Texture2D> sheet = [] {
        constexpr int kFrameW = 256, kFrameH = 128;
        auto t = std::make_shared<engine::Texture2D>(kFrameW * 2, kFrameH * 4);
        t->name = "CrowdSheet";
        // Starts fully transparent, so whatever lies behind shows between the fans.
        rect(*t, 0, 0, t->width(), t->height(), c32(0, 0, 0, 0));
        // The fixed seed gives the same crowd on each run.
        std::minstd_rand random(17);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        const engine::Color32 shirts[] = {c32(0.9f, 0.2f, 0.2f),    c32(0.95f, 0.8f, 0.2f), c32(0.2f, 0.55f, 0.95f),
                                          c32(0.95f, 0.95f, 0.95f), c32(0.3f, 0.8f, 0.35f), c32(0.95f, 0.5f, 0.15f),
                                          c32(0.7f, 0.3f, 0.85f)};
        const engine::Color32 skins[] = {c32(0.95f, 0.8f, 0.66f), c32(0.78f, 0.58f, 0.42f), c32(0.5f, 0.35f, 0.25f)};
        struct Fan {
            int x, row;
            engine::Color32 shirt, skin;
            float phase;
        };
        std::vector<Fan> fans;
        // Fans stand 22 pixels apart, and the second row starts 11 further along, so its fans fall
        // between those of the first. Braces evaluate their values left to right, which fixes the
        // order of the random draws; changing that order changes the crowd.
        for (int row = 0; row < 2; ++row)
            for (int x = 10 + row * 11; x < kFrameW; x += 22)
                fans.push_back({x, row, shirts[random() % 7], skins[random() % 3], u(random)});
        for (int frame = 0; frame < 8; ++frame) {
            // Frames fill the sheet row by row: frame 5 is column 1, row 2, so it starts at 256,
            // 256.
            const int ox = (frame % 2) * kFrameW, oy = (frame / 2) * kFrameH;
            for (const Fan& f : fans) {
                // The eight frames span one full sine wave, so the last leads smoothly back to the
                // first. phase shifts each fan within it, so they do not bob in step.
                float bob = std::sin((static_cast<float>(frame) / 8.0f + f.phase) * 6.2832f);
                int lift = static_cast<int>(bob * 6.0f);
                int baseY = oy + (f.row == 0 ? 118 : 74);
                // The top moves with lift and the height grows by the same amount, so the lower
                // edge stays at baseY + 6: the body stretches instead of leaving its seat.
                rect(*t, ox + f.x - 9, baseY - 34 - lift, 18, 40 + lift, f.shirt);
                disc(*t, ox + f.x, baseY - 44 - lift, 8, f.skin);
                if (bob > 0.3f) {  // arms up when cheering
                    rect(*t, ox + f.x - 12, baseY - 62 - lift, 4, 26, f.skin);
                    rect(*t, ox + f.x + 8, baseY - 62 - lift, 4, 26, f.skin);
                }
            }
        }
        return t;
    }();
    return sheet;
}

// Call this after the main camera exists, because the see-through probe is attached to the object
// found by that name.
void BuildArenaDressing(const RingSize& ring) {
    buildRopes(ring);
    buildStands();
    buildSpotlights(ring);
    buildSeeThroughPosts(ring, GameObject::Find("Main Camera"));
    // Skipped when a reader is already registered, so building the arena again does not add a
    // second one.
    if (!game::FPSReader::_Instance) GameObject::Create("FPSReader")->AddComponent<game::FPSReader>();
}

}  // namespace content
