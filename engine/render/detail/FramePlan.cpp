/*
 * Turns the scene's mesh renderers into sorted draw lists and blob shadows. Build empties the
 * plan, snapshots every drawable renderer with its bounds, copies camera and light values, then
 * culls, fills and depth-sorts the lists. Shadows come last: they need the light direction, and
 * they use the snapshot from before culling, so a mesh outside the view still casts and receives.
 */
#include "engine/render/detail/FramePlan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace engine::detail {

namespace {
// Lives only during one Build. The bounds are taken once, so culling, depth and the ground search
// agree on the same box.
struct Candidate {
    MeshRenderer* renderer;
    Bounds bounds;
};

bool isFlat(PrimitiveType t) { return t == PrimitiveType::Plane || t == PrimitiveType::Quad; }

// The unit round meshes are 1 across: a sphere in every direction, a capsule or cylinder in x, z.
float roundRadius(PrimitiveType t, Vector3 scale) {
    float across = std::max(std::fabs(scale.x), std::fabs(scale.z));
    // The longest axis decides, and fabs keeps mirrored scales positive: a sphere scaled (2, -6,
    // 1) gets 0.5 * 6 = 3.
    if (t == PrimitiveType::Sphere) return 0.5f * std::max(across, std::fabs(scale.y));
    if (t == PrimitiveType::Capsule || t == PrimitiveType::Cylinder) return 0.5f * across;
    return 0.0f;
}

// Highest receiving surface under the caster's centre, no higher than a little above its
// bottom; false when nothing lies below.
bool findGround(const Candidate& caster, const std::vector<Candidate>& all, float& groundY) {
    const Bounds& b = caster.bounds;
    float bottom = b.min().y;
    // Lets a caster that rests on a floor or sinks slightly into it still find that floor: with
    // extents.y 0.5 the surface may lie up to 0.1 above the bottom.
    float tolerance = 0.05f + b.extents.y * 0.1f;
    bool found = false;
    for (const Candidate& r : all) {
        if (r.renderer == caster.renderer || !r.renderer->receiveShadows) continue;
        Vector3 lo = r.bounds.min(), hi = r.bounds.max();
        // A receiver counts as its whole bounding box, and only the caster's centre is tested, so
        // a body hanging more than halfway over an edge misses that receiver.
        if (b.center.x < lo.x || b.center.x > hi.x || b.center.z < lo.z || b.center.z > hi.z) continue;
        if (hi.y > bottom + tolerance) continue;
        if (!found || hi.y > groundY) groundY = hi.y, found = true;
    }
    return found;
}

void addShadows(FramePlan& plan, const std::vector<Candidate>& all, Vector3 towardsLight) {
    // The blob leans away from the light, by at most a body's half height.
    Vector3 lean{-towardsLight.x, 0, -towardsLight.z};
    // Horizontal over vertical gives the slant, capped at 1: towards (0.6, 0.8, 0) yields 0.75.
    // Near or below the horizon the quotient would explode or turn negative, hence the fixed 1.
    float leanScale = towardsLight.y > 0.2f ? std::min(1.0f, lean.magnitude() / towardsLight.y) : 1.0f;
    lean = lean.normalized() * leanScale;
    for (const Candidate& c : all) {
        MeshRenderer* r = c.renderer;
        if (!r->castShadows || isFlat(r->mesh)) continue;
        float groundY = 0.0f;
        if (!findGround(c, all, groundY)) continue;
        const Bounds& b = c.bounds;
        float height = std::max(0.0f, b.min().y - groundY);
        float size = std::max(b.extents.x, b.extents.z);
        // Larger bodies keep their shadow to a greater height. With size 0.5 it vanishes at height
        // 4, and at height 1 the fade is 0.75.
        float fade = Mathf::Clamp01(1.0f - height / (2.0f + 4.0f * size));
        if (fade <= 0.0f) continue;
        ShadowBlob blob;
        Vector3 shift = lean * (0.3f * b.extents.y + 0.5f * height);
        blob.center = {b.center.x + shift.x, groundY, b.center.z + shift.z};
        blob.radius = size * (1.35f + 0.25f * height);
        blob.strength = 0.55f * fade;
        plan.shadows.push_back(blob);
    }
}
}  // namespace

void FramePlanner::Build(FramePlan& plan, bool shadows) {
    // Clearing before the early returns leaves an empty plan, not the previous frame's, when there
    // is no engine or camera. The remaining fields keep old values, so readers must check
    // hasCamera and hasLight.
    plan.opaque.clear();
    plan.transparent.clear();
    plan.shadows.clear();
    plan.culled = 0;
    plan.hasCamera = false;
    plan.hasLight = false;
    if (!Engine::exists()) return;

    // The registries of cameras, lights and meshes hold only those.
    Camera* camera = Camera::rendering();
    if (!camera) return;
    Light* light = Light::active();
    std::vector<Candidate> meshes;
    const ComponentList& renderers = Engine::current().componentsOfType<MeshRenderer>();
    meshes.reserve(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Component* c = renderers[i].component;
        if (!c || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
        auto* r = static_cast<MeshRenderer*>(renderers[i].typed);
        // Without a material a renderer neither draws, casts nor receives; the loop below
        // dereferences the material unchecked.
        if (r->material) meshes.push_back({r, r->bounds()});
    }

    plan.hasCamera = true;
    plan.clearColor = camera->clearColor;
    const Matrix4x4 projection = camera->projectionMatrix();
    plan.viewProjection = projection * camera->worldToCameraMatrix();
    plan.focalScale = projection(1, 1);
    plan.cameraPosition = camera->transform().position();
    Vector3 forward = camera->transform().forward();
    plan.ambient = RenderSettings::ambientLight;
    if (light) {
        plan.hasLight = true;
        plan.towardsLight = -light->direction().normalized();
        Color lc = light->color;
        plan.lightColor = {lc.r * light->intensity, lc.g * light->intensity, lc.b * light->intensity, 1.0f};
    }

    auto planes = GeometryUtility::CalculateFrustumPlanes(plan.viewProjection);
    for (const Candidate& c : meshes) {
        if (!GeometryUtility::TestPlanesAABB(planes, c.bounds)) {
            ++plan.culled;
            continue;
        }
        const Transform& t = c.renderer->transform();
        Vector3 scale = t.lossyScale();
        Quaternion rotation = t.rotation();
        DrawItem item;
        item.model = Matrix4x4::TRS(t.position(), rotation, scale);
        // A flattened axis gives 0 instead of infinity, which keeps the normal matrix finite.
        auto inv = [](float s) { return std::fabs(s) > 1e-8f ? 1.0f / s : 0.0f; };
        item.normalMatrix = Matrix4x4::TRS({}, rotation, {inv(scale.x), inv(scale.y), inv(scale.z)});
        item.mesh = c.renderer->mesh;
        // A borrowed pointer: the plan must be drawn before the renderer's material is released.
        item.material = c.renderer->material.get();
        item.viewDepth = Vector3::Dot(c.bounds.center - plan.cameraPosition, forward);
        item.mirrored = scale.x * scale.y * scale.z < 0.0f;
        item.roundRadius = roundRadius(item.mesh, scale);
        (item.material->transparent ? plan.transparent : plan.opaque).push_back(item);
    }
    std::sort(plan.opaque.begin(), plan.opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.viewDepth < b.viewDepth; });
    // Stable, so transparent meshes at equal depth keep their gathering order and do not swap from
    // frame to frame.
    std::stable_sort(plan.transparent.begin(), plan.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.viewDepth > b.viewDepth; });
    // Without a light, towardsLight may be left from an earlier frame, so a vertical direction is
    // passed, for which leanScale is 0.
    if (shadows) addShadows(plan, meshes, plan.hasLight ? plan.towardsLight : Vector3::up());
}

}  // namespace engine::detail
