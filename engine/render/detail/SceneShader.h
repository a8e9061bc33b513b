// The mesh shader in its variants: lit or unlit, with or without a texture. Each variant leaves
// out the work its materials do not need (a software rasteriser pays for every instruction on
// every pixel), so a plain-coloured unlit mesh costs a multiply instead of a lit, sampled one.
#pragma once

#include <string>

namespace engine::detail {

struct SceneShaderVariant {
    bool lit = true;
    bool textured = true;

    // 0..3, for arrays of programs.
    int index() const { return (lit ? 2 : 0) + (textured ? 1 : 0); }
    static SceneShaderVariant fromIndex(int i) { return {(i & 2) != 0, (i & 1) != 0}; }
};

constexpr int kSceneShaderVariants = 4;

struct SceneShader {
    static std::string vertexSource(SceneShaderVariant v);
    static std::string fragmentSource(SceneShaderVariant v);
};

}  // namespace engine::detail
