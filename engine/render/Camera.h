// A perspective view of the world from its object's transform (looking along the object's +Z).
// The enabled camera on the active object tagged "MainCamera" is Camera::main(); the renderer
// draws with the highest-depth enabled camera on an active object. Screen points are drawable
// pixels with the origin at the top left and y down, as pointer positions and the UI are.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/render/Color.h"

namespace engine {

class Camera : public Cloneable<Camera, Behaviour> {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Among enabled cameras the one with the highest depth is drawn.
    float depth = 0.0f;

    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();
    // The camera the renderer draws with: highest depth, the later one on a tie; null when none.
    static Camera* rendering();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // x, y in screen pixels (origin top left, y down), z the distance in front of the camera in
    // world units (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // x, y in 0..1 across the view (origin top left, y down), z as above.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The point at distance z in front of the camera under screen point (x, y).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the camera through a screen point, starting on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2{screen.x, screen.y}); }
};

}  // namespace engine
