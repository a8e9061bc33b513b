// The solid a collider stands for, already scaled by its object's lossy scale and placed in its
// object's local frame. Shared by the colliders' bounds and the physics world's shape builder.
#pragma once

#include "engine/math/Vector3.h"

namespace engine::detail {

struct ShapeSpec {
    enum class Kind { Box, Capsule, Sphere };

    Kind kind = Kind::Box;
    // Centre in the object's frame, scaled (the world centre is position + rotation * centre).
    Vector3 center;
    // Box: half the size. Capsule and sphere: unused.
    Vector3 halfExtents;
    // Capsule and sphere.
    float radius = 0.0f;
    // Capsule: distance between the centres of its two end spheres (along local Y).
    float segment = 0.0f;

    bool operator==(const ShapeSpec&) const = default;
};

// A collider's own shape fields as written, before any scale (a box's size, a radius and a
// height): small enough to come back in registers, so that the physics world can tell cheaply
// whether code changed one since it built the shape.
struct ShapeFields {
    float values[4] = {0, 0, 0, 0};

    bool operator==(const ShapeFields&) const = default;
};

}  // namespace engine::detail
