// Draws a frame plan: clears to the camera's colour, then opaque meshes, blob shadows and
// transparent meshes, lit by the directional light and the ambient light.
#pragma once

#include <memory>
#include <string>

#include "engine/render/detail/FramePlan.h"
#include "engine/render/detail/GlMeshLibrary.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/GlTextureCache.h"
#include "engine/render/detail/StageClock.h"

namespace engine::detail {

class GlSceneDrawer {
public:
    bool Initialize(GlTextureCache& textures, std::string& error);
    // Returns the number of draw calls; with the clock on, times the meshes and the shadows.
    int Draw(const FramePlan& plan, StageClock& clock, double& sceneMs, double& shadowsMs);

private:
    void drawItem(const FramePlan& plan, const DrawItem& item);
    void drawShadows(const FramePlan& plan);

    GlTextureCache* textures_ = nullptr;
    GlProgram program_;
    GlMeshLibrary meshes_;
    std::shared_ptr<Texture2D> blob_;
    Material blobMaterial_;
    int drawCalls_ = 0;
    struct Locations {
        int mvp, model, normalMatrix, uvTransform, color, emission, unlit, towardsLight, lightColor, ambient,
            cameraPosition, texture;
    } loc_{};
};

}  // namespace engine::detail
