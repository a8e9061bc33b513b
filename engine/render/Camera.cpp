#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

namespace engine {

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!Engine::exists()) return out;
    for (Component* c : Engine::current().components())
        if (auto* cam = dynamic_cast<Camera*>(c); cam && !c->destroyPending_ && cam->isActiveAndEnabled())
            out.push_back(cam);
    return out;
}

Camera* Camera::main() {
    for (Camera* cam : allCameras())
        if (cam->CompareTag("MainCamera")) return cam;
    return nullptr;
}

Camera* Camera::rendering() {
    Camera* best = nullptr;
    for (Camera* cam : allCameras())
        if (!best || cam->depth >= best->depth) best = cam;
    return best;
}

int Camera::pixelWidth() const { return std::max(1, Screen::width); }
int Camera::pixelHeight() const { return std::max(1, Screen::height); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Cameras ignore scale: a scaled camera object still sees the same view.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    float zNear = std::max(nearClipPlane, 1e-4f);
    float zFar = std::max(farClipPlane, zNear + 1e-3f);
    return Matrix4x4::Perspective(fieldOfView, aspect(), zNear, zFar);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Matrix4x4 proj = projectionMatrix();
    float w = proj.ProjectedW(view);
    Vector3 ndc = proj.MultiplyPoint(view);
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
    return eye + ray.direction * (screen.z / (along > 1e-6f ? along : 1.0f));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    float nx = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    float ny = 1.0f - screen.y / static_cast<float>(pixelHeight()) * 2.0f;
    Matrix4x4 toWorld = (projectionMatrix() * worldToCameraMatrix()).inverse();
    Vector3 nearPoint = toWorld.MultiplyPoint({nx, ny, -1.0f});
    Vector3 farPoint = toWorld.MultiplyPoint({nx, ny, 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

}  // namespace engine
