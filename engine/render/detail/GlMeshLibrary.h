// The primitive meshes uploaded once per GL context: one vertex array per primitive type and
// level of detail.
#pragma once

#include <array>

#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/PrimitiveMeshes.h"

namespace engine::detail {

class GlMeshLibrary {
public:
    GlMeshLibrary() = default;
    ~GlMeshLibrary();
    GlMeshLibrary(const GlMeshLibrary&) = delete;
    GlMeshLibrary& operator=(const GlMeshLibrary&) = delete;

    // Attribute locations: 0 position, 1 normal, 2 uv.
    void Upload();
    // Binds the mesh's vertex array and returns its index count.
    int Bind(PrimitiveType type, int detail = 0) const;

private:
    struct GpuMesh {
        unsigned int vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    static constexpr int kTypes = 6;
    static int slot(PrimitiveType type, int detail);
    static void upload(GpuMesh& m, const MeshData& data);
    std::array<GpuMesh, kTypes * PrimitiveMeshes::kDetailLevels> meshes_{};
};

}  // namespace engine::detail
