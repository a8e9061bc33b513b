/*
 * Draws a FramePlan in a fixed order: opaque meshes, blob shadows, then transparent meshes, so
 * that blended surfaces land on finished opaque ones. Initialize must succeed first, as it builds
 * the shader variants, meshes and blob texture. Draw loads the frame's uniforms into every
 * variant, then drawItem adds those of each object, while bound_ remembers program, texture and
 * winding to skip repeated GL calls. The target is whichever framebuffer and viewport the caller
 * has bound.
 */
#include "engine/render/detail/GlSceneDrawer.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {

namespace {
// A round soft spot: evenly dark in the inner third, fading to nothing at the rim.
std::shared_ptr<Texture2D> makeBlob() {
    const int n = 64;
    auto t = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples at texel centres, running from -0.984 at x = 0 to 0.984 at x = 63, which
            // keeps the spot symmetric.
            float dx = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            // At r = 0.65, midway between 0.3 and 1, alpha is about half; the corners lie beyond r
            // = 1 and stay clear. Only alpha varies, since drawShadows supplies the dark colour.
            float a = 1.0f - Mathf::SmoothStep(0.0f, 1.0f, Mathf::InverseLerp(0.3f, 1.0f, r));
            t->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255.0f))});
        }
    t->Apply();
    return t;
}
}  // namespace

bool GlSceneDrawer::Initialize(GlTextureCache& textures, std::string& error) {
    textures_ = &textures;
    for (int i = 0; i < kSceneShaderVariants; ++i) {
        // fromIndex has to be the inverse of index(), because drawItem finds its program with
        // index().
        SceneShaderVariant v = SceneShaderVariant::fromIndex(i);
        Variant& variant = variants_[static_cast<size_t>(i)];
        GlProgram& p = variant.program;
        if (!p.Build(SceneShader::vertexSource(v).c_str(), SceneShader::fragmentSource(v).c_str(), error)) return false;
        // Filled by position, so this order must match the fields of Locations. A uniform the
        // variant does not use becomes -1.
        variant.loc = {
            p.Uniform("uMvp"),     p.Uniform("uModel"),          p.Uniform("uNormalMatrix"), p.Uniform("uUvTransform"),
            p.Uniform("uColor"),   p.Uniform("uEmission"),       p.Uniform("uTowardsLight"), p.Uniform("uLightColor"),
            p.Uniform("uAmbient"), p.Uniform("uCameraPosition"), p.Uniform("uTexture")};
    }
    meshes_.Upload();
    blob_ = makeBlob();
    blobMaterial_.mainTexture = blob_;
    blobMaterial_.unlit = true;
    blobMaterial_.transparent = true;
    return true;
}

SceneShaderVariant GlSceneDrawer::VariantFor(const Material& material, PrimitiveType mesh) {
    const auto& t = material.mainTexture;
    // Unlit wins over shape. Round meshes have normals that turn across each triangle, so they are
    // lit per pixel; the others make do with the cheaper per-vertex lighting.
    SceneLighting lighting = material.unlit                   ? SceneLighting::Unlit
                             : PrimitiveMeshes::IsRound(mesh) ? SceneLighting::PerPixel
                                                              : SceneLighting::PerVertex;
    // A texture of zero size counts as none, so the untextured variant draws it.
    return {lighting, t && t->width() > 0 && t->height() > 0};
}

void GlSceneDrawer::setFrameUniforms(const FramePlan& plan) {
    Vector3 l = plan.towardsLight;
    // The plan does not reset lightColor when the light is gone, so black is sent instead of a
    // stale colour.
    Color lc = plan.hasLight ? plan.lightColor : Color::black();
    // Uniform values belong to a program, so each variant needs its own copy.
    for (Variant& v : variants_) {
        v.program.Use();
        const Locations& loc = v.loc;
        if (loc.texture >= 0) glUniform1i(loc.texture, 0);
        if (loc.towardsLight >= 0) glUniform3f(loc.towardsLight, l.x, l.y, l.z);
        if (loc.lightColor >= 0) glUniform3f(loc.lightColor, lc.r, lc.g, lc.b);
        if (loc.ambient >= 0) glUniform3f(loc.ambient, plan.ambient.r, plan.ambient.g, plan.ambient.b);
        if (loc.cameraPosition >= 0)
            glUniform3f(loc.cameraPosition, plan.cameraPosition.x, plan.cameraPosition.y, plan.cameraPosition.z);
    }
    // The loop has changed the program without telling bound_, so it starts afresh and no needed
    // bind is skipped.
    bound_ = {};
}

int GlSceneDrawer::detailFor(const DrawItem& item) const {
    if (item.roundRadius <= 0.0f) return 0;
    // Measured at the mesh's nearest depth, so a close shape never looks coarser than it is.
    float nearest = item.viewDepth - item.roundRadius;
    // The camera is at or within the shape's radius; dividing by this depth would give a huge or
    // negative size.
    if (nearest <= 1e-3f) return 0;
    // Radius in pixels: 0.5 units at nearest depth 5 with 500 pixels per unit gives 0.5 * 500 / 5
    // = 50.
    return PrimitiveMeshes::DetailFor(item.roundRadius * pixelsPerUnitAtDepthOne_ / nearest);
}

void GlSceneDrawer::drawItem(const FramePlan& plan, const DrawItem& item) {
    const Material& mat = *item.material;
    const SceneShaderVariant v = VariantFor(mat, item.mesh);
    const int index = v.index();
    const Variant& variant = variants_[static_cast<size_t>(index)];
    const Locations& loc = variant.loc;
    if (bound_.variant != index) {
        variant.program.Use();
        bound_.variant = index;
    }
    Matrix4x4 mvp = plan.viewProjection * item.model;
    glUniformMatrix4fv(loc.mvp, 1, GL_FALSE, mvp.m.data());
    if (loc.model >= 0) glUniformMatrix4fv(loc.model, 1, GL_FALSE, item.model.m.data());
    if (loc.normalMatrix >= 0) glUniformMatrix4fv(loc.normalMatrix, 1, GL_FALSE, item.normalMatrix.m.data());
    if (v.textured) {
        glUniform4f(loc.uvTransform, mat.mainTextureScale.x, mat.mainTextureScale.y, mat.mainTextureOffset.x,
                    mat.mainTextureOffset.y);
        unsigned int texture = textures_->Get(mat.mainTexture);
        if (bound_.texture != texture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            bound_.texture = texture;
        }
    }
    glUniform4f(loc.color, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    glUniform3f(loc.emission, mat.emission.r, mat.emission.g, mat.emission.b);
    // Front faces are clockwise here. Mirroring reverses them on screen, and with the wrong
    // setting culling would remove the outside and show the inside.
    const int frontFace = item.mirrored ? GL_CCW : GL_CW;
    if (bound_.frontFace != frontFace) {
        glFrontFace(static_cast<GLenum>(frontFace));
        bound_.frontFace = frontFace;
    }
    int count = meshes_.Bind(item.mesh, detailFor(item));
    // The null pointer means offset 0 in the index buffer that the bound vertex array remembers.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    triangles_ += count / 3;
    ++drawCalls_;
}

void GlSceneDrawer::drawShadows(const FramePlan& plan) {
    if (plan.shadows.empty()) return;
    // Lie on the surface without fighting it for depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the blob towards the viewer in depth, the first in proportion to the
    // surface's slope, the second by a constant amount.
    glPolygonOffset(-1.0f, -4.0f);
    for (const ShadowBlob& s : plan.shadows) {
        DrawItem item;
        item.model = Matrix4x4::TRS(s.center, Quaternion::identity(), {s.radius * 2.0f, 1.0f, s.radius * 2.0f});
        item.normalMatrix = Matrix4x4::identity();
        item.mesh = PrimitiveType::Plane;
        // All blobs share this material; changing it is fine because drawItem hands the colour to
        // GL before the next blob overwrites it.
        blobMaterial_.color = {0.02f, 0.02f, 0.05f, s.strength};
        item.material = &blobMaterial_;
        drawItem(plan, item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

int GlSceneDrawer::Draw(const FramePlan& plan, StageClock& clock, double& sceneMs, double& shadowsMs) {
    drawCalls_ = 0;
    triangles_ = 0;
    Color clear = plan.hasCamera ? plan.clearColor : Color::black();
    // glClear obeys both the scissor and the depth mask, so left-over settings would keep parts of
    // the old picture or depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!plan.hasCamera) {
        sceneMs = clock.lap();
        shadowsMs = 0.0;
        return 0;
    }

    GLint viewport[4] = {0, 0, 0, 0};
    // Read back from GL so the level of detail follows the resolution really drawn: focalScale 1.5
    // at 720 rows gives 540 pixels per unit at depth 1.
    glGetIntegerv(GL_VIEWPORT, viewport);
    pixelsPerUnitAtDepthOne_ = plan.focalScale * static_cast<float>(viewport[3]) * 0.5f;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    // A bound sampler overrides the textures' own filtering on this unit until it is unbound at
    // the end.
    glBindSampler(0, textures_->meshSampler());
    setFrameUniforms(plan);

    for (const DrawItem& item : plan.opaque) drawItem(plan, item);

    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque meshes hide blended ones, but blended ones do not cut each
    // other out; their back-to-front order does the layering.
    glDepthMask(GL_FALSE);
    sceneMs = clock.lap();
    drawShadows(plan);
    shadowsMs = clock.lap();
    for (const DrawItem& item : plan.transparent) drawItem(plan, item);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Back to GL's default winding, as drawItem may have left either one set.
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    sceneMs += clock.lap();  // transparent meshes count with the scene
    return drawCalls_;
}

}  // namespace engine::detail
