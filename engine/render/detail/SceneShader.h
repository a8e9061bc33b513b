// The mesh shader in its variants: unlit, lit per vertex or lit per pixel, each with or without a
// texture. Each variant leaves out the work its meshes do not need (a software rasteriser pays
// for every instruction on every pixel). A flat face has one normal, so its diffuse and ambient
// light are the same per vertex as per pixel; only round shapes get the per-pixel highlight.
#pragma once

#include <string>

namespace engine::detail {

enum class SceneLighting { Unlit, PerVertex, PerPixel };

struct SceneShaderVariant {
    SceneLighting lighting = SceneLighting::PerPixel;
    bool textured = true;

    // 0 .. kSceneShaderVariants - 1, for arrays of programs.
    int index() const { return static_cast<int>(lighting) * 2 + (textured ? 1 : 0); }
    static SceneShaderVariant fromIndex(int i) { return {static_cast<SceneLighting>(i / 2), (i % 2) != 0}; }
    bool lit() const { return lighting != SceneLighting::Unlit; }
};

constexpr int kSceneShaderVariants = 6;

struct SceneShader {
    static std::string vertexSource(SceneShaderVariant v);
    static std::string fragmentSource(SceneShaderVariant v);
};

}  // namespace engine::detail
