/*
 * Puts every primitive shape into static GL buffers and hands them out by type and level of
 * detail. Upload runs once, with the context current, before the first Bind; both find a mesh
 * through slot, so they agree on its place. The destructor deletes the GL objects and needs that
 * context too.
 */
#include "engine/render/detail/GlMeshLibrary.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace engine::detail {

GlMeshLibrary::~GlMeshLibrary() {
    for (GpuMesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
    }
}

void GlMeshLibrary::Upload() {
    const PrimitiveType all[] = {PrimitiveType::Box,      PrimitiveType::Sphere, PrimitiveType::Capsule,
                                 PrimitiveType::Cylinder, PrimitiveType::Quad,   PrimitiveType::Plane};
    for (PrimitiveType type : all)
        for (int detail = 0; detail < PrimitiveMeshes::kDetailLevels; ++detail) {
            // Flat shapes have one level; every level of theirs draws it.
            if (detail > 0 && !PrimitiveMeshes::IsRound(type)) continue;
            upload(meshes_[static_cast<size_t>(slot(type, detail))], PrimitiveMeshes::Build(type, detail));
        }
    // Unbound so that a later index buffer binding cannot change the last mesh's vertex array.
    glBindVertexArray(0);
}

int GlMeshLibrary::slot(PrimitiveType type, int detail) {
    if (!PrimitiveMeshes::IsRound(type)) detail = 0;
    // Clamping keeps an out-of-range level within its own type's run of slots: type value 2 at
    // level 1 is 2 * kDetailLevels + 1.
    detail = std::clamp(detail, 0, PrimitiveMeshes::kDetailLevels - 1);
    return static_cast<int>(type) * PrimitiveMeshes::kDetailLevels + detail;
}

void GlMeshLibrary::upload(GpuMesh& m, const MeshData& data) {
    glGenVertexArrays(1, &m.vao);
    // Must come before the index buffer and attribute calls: the vertex array records them, which
    // is why Bind needs nothing else.
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    // Indices are 16-bit, so a mesh can address at most 65536 vertices and must be drawn with
    // GL_UNSIGNED_SHORT.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    m.indexCount = static_cast<int>(data.indices.size());
}

int GlMeshLibrary::Bind(PrimitiveType type, int detail) const {
    const GpuMesh& m = meshes_[static_cast<size_t>(slot(type, detail))];
    glBindVertexArray(m.vao);
    return m.indexCount;
}

}  // namespace engine::detail
