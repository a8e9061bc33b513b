#include "engine/render/detail/GlSceneDrawer.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {

namespace {
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform vec4 uUvTransform;  // scale in xy, offset in zw
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// Lambert diffuse from the one light, a sky-weighted ambient term and a faint highlight.
const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    // Texture coordinates start at the bottom of the picture; its rows were uploaded top first.
    vec4 base = uColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    if (uUnlit != 0) {
        fragColor = vec4(base.rgb + uEmission, base.a);
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uTowardsLight), 0.0);
    float sky = 0.75 + 0.25 * n.y;
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 halfway = normalize(uTowardsLight + toEye);
    float highlight = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), 40.0) * 0.12 : 0.0;
    vec3 lit = base.rgb * (uAmbient * sky + uLightColor * diffuse) + uLightColor * highlight + uEmission;
    fragColor = vec4(lit, base.a);
}
)";

// A round soft spot: evenly dark in the inner third, fading to nothing at the rim.
std::shared_ptr<Texture2D> makeBlob() {
    const int n = 64;
    auto t = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = 1.0f - Mathf::SmoothStep(0.0f, 1.0f, Mathf::InverseLerp(0.3f, 1.0f, r));
            t->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255.0f))});
        }
    t->Apply();
    return t;
}
}  // namespace

bool GlSceneDrawer::Initialize(GlTextureCache& textures, std::string& error) {
    textures_ = &textures;
    if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
    meshes_.Upload();
    loc_ = {program_.Uniform("uMvp"),         program_.Uniform("uModel"),          program_.Uniform("uNormalMatrix"),
            program_.Uniform("uUvTransform"), program_.Uniform("uColor"),          program_.Uniform("uEmission"),
            program_.Uniform("uUnlit"),       program_.Uniform("uTowardsLight"),   program_.Uniform("uLightColor"),
            program_.Uniform("uAmbient"),     program_.Uniform("uCameraPosition"), program_.Uniform("uTexture")};
    blob_ = makeBlob();
    blobMaterial_.mainTexture = blob_;
    blobMaterial_.unlit = true;
    blobMaterial_.transparent = true;
    return true;
}

void GlSceneDrawer::drawItem(const FramePlan& plan, const DrawItem& item) {
    const Material& mat = *item.material;
    Matrix4x4 mvp = plan.viewProjection * item.model;
    glUniformMatrix4fv(loc_.mvp, 1, GL_FALSE, mvp.m.data());
    glUniformMatrix4fv(loc_.model, 1, GL_FALSE, item.model.m.data());
    glUniformMatrix4fv(loc_.normalMatrix, 1, GL_FALSE, item.normalMatrix.m.data());
    glUniform4f(loc_.uvTransform, mat.mainTextureScale.x, mat.mainTextureScale.y, mat.mainTextureOffset.x,
                mat.mainTextureOffset.y);
    glUniform4f(loc_.color, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    glUniform3f(loc_.emission, mat.emission.r, mat.emission.g, mat.emission.b);
    glUniform1i(loc_.unlit, mat.unlit ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures_->Get(mat.mainTexture));
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    int count = meshes_.Bind(item.mesh);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
}

void GlSceneDrawer::drawShadows(const FramePlan& plan) {
    if (plan.shadows.empty()) return;
    // Lie on the surface without fighting it for depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    for (const ShadowBlob& s : plan.shadows) {
        DrawItem item;
        item.model = Matrix4x4::TRS(s.center, Quaternion::identity(), {s.radius * 2.0f, 1.0f, s.radius * 2.0f});
        item.normalMatrix = Matrix4x4::identity();
        item.mesh = PrimitiveType::Plane;
        blobMaterial_.color = {0.02f, 0.02f, 0.05f, s.strength};
        item.material = &blobMaterial_;
        drawItem(plan, item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

int GlSceneDrawer::Draw(const FramePlan& plan, StageClock& clock, double& sceneMs, double& shadowsMs) {
    drawCalls_ = 0;
    Color clear = plan.hasCamera ? plan.clearColor : Color::black();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!plan.hasCamera) {
        sceneMs = clock.lap();
        shadowsMs = 0.0;
        return 0;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(loc_.texture, 0);
    glBindSampler(0, textures_->meshSampler());
    Vector3 l = plan.towardsLight;
    Color lc = plan.hasLight ? plan.lightColor : Color::black();
    glUniform3f(loc_.towardsLight, l.x, l.y, l.z);
    glUniform3f(loc_.lightColor, lc.r, lc.g, lc.b);
    glUniform3f(loc_.ambient, plan.ambient.r, plan.ambient.g, plan.ambient.b);
    glUniform3f(loc_.cameraPosition, plan.cameraPosition.x, plan.cameraPosition.y, plan.cameraPosition.z);

    for (const DrawItem& item : plan.opaque) drawItem(plan, item);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    sceneMs = clock.lap();
    drawShadows(plan);
    shadowsMs = clock.lap();
    for (const DrawItem& item : plan.transparent) drawItem(plan, item);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    sceneMs += clock.lap();  // transparent meshes count with the scene
    return drawCalls_;
}

}  // namespace engine::detail
