/*
 * Finds live cameras in the engine's component registry and converts points between world,
 * viewport and screen space. The static lookups share one filtered walk. The conversions rebuild
 * their matrices on each call from the transform, the lens fields and the current Screen size, so
 * a change to any of them shows at once. Going out, screen points are scaled viewport points;
 * coming back, world points are found along the ray that ScreenPointToRay unprojects.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/platform/Screen.h"

namespace engine {

// The camera registry holds only cameras (a handful), so these walks cost next to nothing.
namespace {
template <class Fn>
void forEachLiveCamera(Fn&& fn) {
    if (!Engine::exists()) return;
    const ComponentList& cameras = Engine::current().componentsOfType<Camera>();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Component* c = cameras[i].component;
        // Null entries and components waiting to be destroyed are passed over before the cast, so
        // no caller has to test for them.
        if (c && !c->destroyPending_ && c->isActiveAndEnabled()) fn(static_cast<Camera*>(cameras[i].typed));
    }
}
}  // namespace

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    forEachLiveCamera([&](Camera* cam) { out.push_back(cam); });
    return out;
}

Camera* Camera::main() {
    Camera* found = nullptr;
    forEachLiveCamera([&](Camera* cam) {
        if (!found && cam->CompareTag("MainCamera")) found = cam;
    });
    return found;
}

Camera* Camera::rendering() {
    Camera* best = nullptr;
    forEachLiveCamera([&](Camera* cam) {
        // With >= a later camera replaces an equal one: depths 1, 3, 3 give the third.
        if (!best || cam->depth >= best->depth) best = cam;
    });
    return best;
}

// At least 1, so a window of zero size gives an aspect of 1 instead of a division by zero.
int Camera::pixelWidth() const { return std::max(1, Screen::width); }
int Camera::pixelHeight() const { return std::max(1, Screen::height); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Cameras ignore scale: a scaled camera object still sees the same view.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    // Keeps near above zero and far beyond near, as the projection divides by their difference:
    // near 5 with far 2 is drawn as 5 to 5.001.
    float zNear = std::max(nearClipPlane, 1e-4f);
    float zFar = std::max(farClipPlane, zNear + 1e-3f);
    return Matrix4x4::Perspective(fieldOfView, aspect(), zNear, zFar);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Matrix4x4 proj = projectionMatrix();
    float w = proj.ProjectedW(view);
    Vector3 ndc = proj.MultiplyPoint(view);
    // A point level with the eye has no projection; it is reported at the view's centre (0.5,
    // 0.5).
    if (w == 0.0f) ndc = {0, 0, 0};
    return {(ndc.x + 1.0f) * 0.5f, (1.0f - ndc.y) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Ray ray = ScreenPointToRay(Vector2{screen.x, screen.y});
    Vector3 fwd = transform().forward();
    // The ray runs at an angle to the view axis; scale so the point lies at view depth z.
    float along = Vector3::Dot(ray.direction, fwd);
    Vector3 eye = transform().position();
    // Measured from the eye, not from the ray's origin on the near plane, because z counts from
    // the eye. With along = 0.5, a depth of 10 takes 20 times the direction.
    return eye + ray.direction * (screen.z / (along > 1e-6f ? along : 1.0f));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    float nx = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    float ny = 1.0f - screen.y / static_cast<float>(pixelHeight()) * 2.0f;
    Matrix4x4 toWorld = (projectionMatrix() * worldToCameraMatrix()).inverse();
    // Unprojects the same pixel at both ends of the clip range, -1 near and 1 far. At width 800, x
    // = 200 gives nx = -0.5.
    Vector3 nearPoint = toWorld.MultiplyPoint({nx, ny, -1.0f});
    Vector3 farPoint = toWorld.MultiplyPoint({nx, ny, 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

}  // namespace engine
