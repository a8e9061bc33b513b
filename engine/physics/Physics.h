// Scene queries, gravity and the layer collision matrix. Queries run against the colliders of
// active objects that are enabled, in the one physics world (PhysicsSystem); without that system
// they find nothing. Transforms moved by code since the last step are taken into account.
//
// Touching counts: a query shape hits a collider when the two overlap or meet (Bullet distance
// <= 0; a gap of 0.1 mm is a miss). Near misses that Bullet reports with a positive distance are
// dropped, so any tolerance belongs in the query shape itself. Box shapes keep Bullet's 0.04
// margin inside their half-extents (faces lie where `size` says, only edges and corners are
// rounded by 0.04); capsules and spheres are exact, their margin being their radius. A fighter at
// rest sits on the floor's face (it dips about 1 cm when it drops onto it, 7 cm after a jump, and
// recovers within a few steps), so a ground probe reaching 0.05 or 0.1 below its feet overlaps
// the floor by that much, while the same probe on a fighter 0.2 above the floor stays clear.
//
// Triggers are seen by queries unless `queriesHitTriggers` is false or the call says
// QueryTriggerInteraction::Ignore.
#pragma once

#include <limits>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // of the collider's object
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int AllLayers = -1;
    // Everything but the "Ignore Raycast" layer (2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // World gravity in m/s², read at every step.
    static Vector3 gravity;
    static bool queriesHitTriggers;

    // Capsule from the sphere centre `start` to the sphere centre `end`.
    static bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask = AllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 center, float radius, int layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
                         int layerMask = AllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Every collider touching the shape, each once.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(), int layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(Vector3 start, Vector3 end, float radius, int layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The nearest collider along the ray within maxDistance. A ray starting inside a shape does
    // not hit that shape. `direction` need not be unit length.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Layer collision matrix: by default every layer collides with every layer. Ignored pairs
    // neither collide nor raise trigger events; queries are not affected.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers `layer` collides with, as a mask.
    static int GetLayerCollisionMask(int layer);
    // Bumped by every change of the matrix, so the world can refresh its filters.
    static unsigned matrixVersion();
};

}  // namespace engine
