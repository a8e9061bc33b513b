// Draws a frame plan: clears to the camera's colour, then opaque meshes, blob shadows and
// transparent meshes, lit by the directional light and the ambient light. Each mesh is drawn
// with the shader variant its material and shape need and the level of detail its size on screen
// needs; state that the previous draw already set is not set again.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/detail/FramePlan.h"
#include "engine/render/detail/GlMeshLibrary.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/GlTextureCache.h"
#include "engine/render/detail/SceneShader.h"
#include "engine/render/detail/StageClock.h"

namespace engine::detail {

class GlSceneDrawer {
public:
    bool Initialize(GlTextureCache& textures, std::string& error);
    // Returns the number of draw calls; with the clock on, times the meshes and the shadows.
    int Draw(const FramePlan& plan, StageClock& clock, double& sceneMs, double& shadowsMs);

    // The variant a material is drawn with on a mesh.
    static SceneShaderVariant VariantFor(const Material& material, PrimitiveType mesh);
    // Triangles drawn by the last Draw.
    long trianglesDrawn() const { return triangles_; }

private:
    struct Locations {
        int mvp, model, normalMatrix, uvTransform, color, emission, towardsLight, lightColor, ambient, cameraPosition,
            texture;
    };
    struct Variant {
        GlProgram program;
        Locations loc{};
    };
    // What the GL context holds from the last draw; -1 / 0 when unknown.
    struct BoundState {
        int variant = -1;
        unsigned int texture = 0;
        int frontFace = -1;
    };

    void setFrameUniforms(const FramePlan& plan);
    void drawItem(const FramePlan& plan, const DrawItem& item);
    void drawShadows(const FramePlan& plan);
    int detailFor(const DrawItem& item) const;

    GlTextureCache* textures_ = nullptr;
    std::array<Variant, kSceneShaderVariants> variants_;
    GlMeshLibrary meshes_;
    std::shared_ptr<Texture2D> blob_;
    Material blobMaterial_;
    BoundState bound_;
    float pixelsPerUnitAtDepthOne_ = 0.0f;
    int drawCalls_ = 0;
    long triangles_ = 0;
};

}  // namespace engine::detail
