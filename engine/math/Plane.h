// A plane as a unit normal and a distance: points p with Dot(normal, p) + distance == 0.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    // Distance along the ray to the plane; false when the ray is parallel or points away.
    bool Raycast(Vector3 origin, Vector3 direction, float& enter) const {
        float denom = Vector3::Dot(direction, normal);
        if (denom > -1e-6f && denom < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = -GetDistanceToPoint(origin) / denom;
        return enter > 0.0f;
    }
};

}  // namespace engine
