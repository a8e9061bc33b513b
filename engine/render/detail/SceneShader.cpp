/*
 * Assembles the GLSL ES source of a mesh shader variant by putting a short block of defines in
 * front of a shared body, one for each stage. The bodies pick their inputs, outputs and lighting
 * through those defines, so both stages of a program must be built from the same variant or their
 * varyings will not match. Nothing is compiled here; the caller gets plain strings.
 */
#include "engine/render/detail/SceneShader.h"

namespace engine::detail {

namespace {
std::string header(SceneShaderVariant v) {
    // The version directive must be the very first line of a GLSL ES source, so it goes in here
    // and the bodies carry none.
    std::string h = "#version 300 es\n";
    // Unlit sets neither lighting define, which selects the last #else of the fragment body.
    if (v.lighting == SceneLighting::PerVertex) h += "#define VERTEX_LIT 1\n";
    if (v.lighting == SceneLighting::PerPixel) h += "#define PIXEL_LIT 1\n";
    if (v.textured) h += "#define TEXTURED 1\n";
    return h;
}

// With VERTEX_LIT the normal is normalised here because the light is computed here. With PIXEL_LIT
// it is passed on as it is, since interpolation would shorten it anyway and the fragment stage
// normalises it again. The ambient factor runs from 0.5 for a normal pointing down to 1.0 for one
// pointing up.
const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform vec4 uUvTransform;  // scale in xy, offset in zw
uniform vec3 uCameraPosition;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef VERTEX_LIT
out vec3 vLight;
#endif
#ifdef PIXEL_LIT
out vec3 vNormal;
out vec3 vToEye;
#endif
void main() {
#ifdef TEXTURED
    // Texture coordinates start at the bottom of the picture; its rows were uploaded top first.
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vUv.y = 1.0 - vUv.y;
#endif
#ifdef VERTEX_LIT
    // Lambert diffuse from the one light and a sky-weighted ambient term.
    vec3 n = normalize(mat3(uNormalMatrix) * aNormal);
    vLight = uAmbient * (0.75 + 0.25 * n.y) + uLightColor * max(dot(n, uTowardsLight), 0.0);
#endif
#ifdef PIXEL_LIT
    vNormal = mat3(uNormalMatrix) * aNormal;
    vToEye = uCameraPosition - (uModel * vec4(aPosition, 1.0)).xyz;
#endif
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// Per pixel: the same light as per vertex plus a faint highlight. The highlight's 40th power is
// taken by squaring: the same number as pow() for a fraction of the cost on a rasteriser that
// evaluates pow as exp2(log2).
const char* kFragmentBody = R"(
precision highp float;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef VERTEX_LIT
in vec3 vLight;
#endif
#ifdef PIXEL_LIT
in vec3 vNormal;
in vec3 vToEye;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = uColor * texture(uTexture, vUv);
#else
    vec4 base = uColor;
#endif
#if defined(VERTEX_LIT)
    fragColor = vec4(base.rgb * vLight + uEmission, base.a);
#elif defined(PIXEL_LIT)
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uTowardsLight), 0.0);
    float sky = 0.75 + 0.25 * n.y;
    vec3 halfway = normalize(uTowardsLight + normalize(vToEye));
    float h = max(dot(n, halfway), 0.0);
    float h8 = h * h;
    h8 *= h8;
    h8 *= h8;
    float h32 = h8 * h8;
    h32 *= h32;
    float highlight = diffuse > 0.0 ? h32 * h8 * 0.12 : 0.0;
    vec3 lit = base.rgb * (uAmbient * sky + uLightColor * diffuse) + uLightColor * highlight + uEmission;
    fragColor = vec4(lit, base.a);
#else
    fragColor = vec4(base.rgb + uEmission, base.a);
#endif
}
)";
}  // namespace

std::string SceneShader::vertexSource(SceneShaderVariant v) { return header(v) + kVertexBody; }

std::string SceneShader::fragmentSource(SceneShaderVariant v) { return header(v) + kFragmentBody; }

}  // namespace engine::detail
