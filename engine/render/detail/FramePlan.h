// What one frame of the 3D view draws, gathered from the scene without touching the GPU: the
// camera, the light, the visible meshes in drawing order and the blob shadows.
#pragma once

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace engine::detail {

struct DrawItem {
    Matrix4x4 model;
    Matrix4x4 normalMatrix;  // rotation with inverse scale: keeps normals upright under scaling
    PrimitiveType mesh = PrimitiveType::Box;
    const Material* material = nullptr;
    float viewDepth = 0.0f;
    // World radius of a round mesh's circular outline (sets its level of detail); 0 for flat ones.
    float roundRadius = 0.0f;
    bool mirrored = false;  // an odd number of negative scale axes turns the winding round
};

struct ShadowBlob {
    Vector3 center;  // on the receiving surface
    float radius = 0.5f;
    float strength = 0.5f;  // alpha of the darkest point
};

struct FramePlan {
    bool hasCamera = false;
    Color clearColor = Color::black();
    Matrix4x4 viewProjection = Matrix4x4::identity();
    // The projection's vertical scale: half the view's height in pixels times this, over the
    // depth, is the pixels per world unit at that depth.
    float focalScale = 1.0f;
    Vector3 cameraPosition;
    bool hasLight = false;
    Vector3 towardsLight{0, 1, 0};
    Color lightColor = Color::black();  // colour times intensity
    Color ambient = Color::black();
    std::vector<DrawItem> opaque;       // front to back
    std::vector<DrawItem> transparent;  // back to front
    std::vector<ShadowBlob> shadows;
    int culled = 0;
};

class FramePlanner {
public:
    // Fills `plan` from the current engine's scene; `shadows` turns the blob shadows on.
    static void Build(FramePlan& plan, bool shadows);
};

}  // namespace engine::detail
