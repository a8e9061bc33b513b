// Draws one primitive mesh with a material at its object's transform. The mesh is a unit shape
// (box 1x1x1, sphere of diameter 1, capsule and cylinder 1 wide and 2 high, quad and plane 1x1
// facing -Z and +Y) scaled by the transform. Disabling it hides the mesh at once.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Quad, Plane };

class MeshRenderer : public Cloneable<MeshRenderer, Behaviour> {
public:
    MeshRenderer() = default;
    MeshRenderer(PrimitiveType m, std::shared_ptr<Material> mat) : mesh(m), material(std::move(mat)) {}

    PrimitiveType mesh = PrimitiveType::Box;
    std::shared_ptr<Material> material = Material::Colored(Color::white());
    // Bodies cast a soft round shadow on the floor under them.
    bool castShadows = true;
    // Surfaces that shadows of the bodies above them fall on.
    bool receiveShadows = true;

    // The mesh's box in its own space (before the transform).
    static Bounds LocalBounds(PrimitiveType mesh);
    // The world-space box around the transformed mesh.
    Bounds bounds() const;
};

}  // namespace engine
