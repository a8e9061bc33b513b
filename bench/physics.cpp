// Cost of one physics step in a fight: two capsule fighters walking to and fro in an arena of ten
// boxes, alone and with the probes each fighter makes every step (ground capsule, wall sphere,
// ground ray, pitfall ray, hit box); and the same scene, steps and probes made on Bullet directly
// (the BM_RawBullet pair), the floor the engine's own bookkeeping is measured against.
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestEngine.h"

namespace {

using engine::GameObject;
using engine::LayerMask;
using engine::Vector3;

// Fifty steps make one simulated second. Both arenas step by this same value, so their figures
// compare like with like.
constexpr float kStep = 0.02f;
constexpr float kRadius = 0.3f;

// t is declared first, so the engine is built before the members below it and destroyed after
// them. The system and body pointers are borrowed: nothing in Arena deletes them.
struct Arena {
    engine::testing::TestEngine t{kStep};
    engine::PhysicsSystem* physics = nullptr;
    engine::Rigidbody* fighters[2] = {nullptr, nullptr};
    int environment = LayerMask::GetMask({"Environment"});
    // Indexed like fighters: number 0 is on Player and looks for Enemy, number 1 the reverse, so a
    // fighter's hit box cannot count its owner.
    int foes[2] = {LayerMask::GetMask({"Enemy"}), LayerMask::GetMask({"Player"})};
    long steps = 0;

    Arena() {
        physics = t.engine().AddSystem<engine::PhysicsSystem>();
        int env = LayerMask::NameToLayer("Environment");
        // Floor, four walls and five crates.
        box({0, -0.5f, 0}, {30, 1, 10}, env);
        box({-15, 2, 0}, {1, 4, 10}, env);
        box({15, 2, 0}, {1, 4, 10}, env);
        box({0, 2, -5}, {30, 4, 1}, env);
        box({0, 2, 5}, {30, 4, 1}, env);
        // The crates stand at x -10, -5, 0, 5 and 10, and fill z from 3 to 4. The fighters walk
        // along z = 0 with radius 0.3, so the crates add bodies to the scene without blocking the
        // way.
        for (int i = 0; i < 5; ++i) box({-10.0f + 5.0f * static_cast<float>(i), 0.5f, 3.5f}, {1, 1, 1}, env);
        fighters[0] = fighter({-2, 0, 0}, LayerMask::NameToLayer("Player"));
        fighters[1] = fighter({2, 0, 0}, LayerMask::NameToLayer("Enemy"));
        t.step(20);  // settle on the floor
    }

    static void box(Vector3 center, Vector3 size, int layer) {
        GameObject* go = GameObject::Create("Box");
        go->layer = layer;
        go->transform().SetPosition(center);
        go->AddComponent<engine::BoxCollider>()->size = size;
    }

    static engine::Rigidbody* fighter(Vector3 feet, int layer) {
        GameObject* go = GameObject::Create("Fighter");
        go->layer = layer;
        go->transform().SetPosition(feet);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->radius = kRadius;
        capsule->height = 1.8f;
        // Half of the 1.8 height, which puts the capsule's lowest point at the object's origin. So
        // position() is the point at the feet, and the probe offsets count from there.
        capsule->center = {0, 0.9f, 0};
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->freezeRotation = true;
        return rb;
    }

    // What the fighters' FixedUpdate does: walk, turning round every two seconds.
    void walk() {
        // Integer division picks the direction: steps 0 to 99 give 1, steps 100 to 199 give -1.
        // The benchmark loop advances steps, not walk(), so a loop that leaves it alone never
        // makes the fighters turn.
        float dir = (steps / 100) % 2 == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 2; ++i) {
            engine::Rigidbody* rb = fighters[i];
            float side = i == 0 ? dir : -dir;
            // Vertical speed is carried over with one step of gravity added; writing plain 0 there
            // would wipe out any fall in progress. Sideways z speed is cleared, which keeps both
            // fighters on one line.
            rb->SetVelocity({3.0f * side, rb->velocity().y + engine::Physics::gravity.y * kStep, 0});
        }
    }

    // The per-step probes of the movement and opponent components, and one hit test.
    int probe() {
        int hits = 0;
        for (int i = 0; i < 2; ++i) {
            Vector3 p = fighters[i]->transform().position();
            // Half a unit ahead in the walking direction. A fighter at rest takes the negative
            // branch and looks toward -x.
            Vector3 ahead{fighters[i]->velocity().x > 0 ? 0.5f : -0.5f, 0, 0};
            // The sphere centres lie 0.9 and 0.2 above the feet, so with radius 0.3 the capsule
            // reaches 0.1 below them and finds the floor under a standing fighter.
            hits += engine::Physics::CheckCapsule(p + Vector3{0, 0.9f, 0}, p + Vector3{0, kRadius - 0.1f, 0}, kRadius,
                                                  environment);
            // This sphere's centre is 0.4 up, so its lowest point stays 0.1 above a floor the
            // fighter stands on. It finds walls and crates, not the ground.
            hits += static_cast<int>(
                engine::Physics::OverlapSphere(p + Vector3{0, kRadius + 0.1f, 0} + ahead, kRadius, environment).size());
            hits += engine::Physics::Raycast(p + Vector3{0, 0.9f, 0}, Vector3::down(), 1.0f, environment);
            // From 0.3 above the feet down to 0.7 below them, half a unit ahead: no hit means a
            // drop in front.
            hits += engine::Physics::Raycast(p + Vector3{0, 0.3f, 0} + ahead, Vector3::down(), 1.0f, environment);
            // The box reaches from the fighter's centre line to 1 unit ahead, at heights 0.5 to
            // 1.5. With a foe of radius 0.3, it starts to overlap at a distance of about 1.3.
            hits += static_cast<int>(engine::Physics::OverlapBox(p + Vector3{0, 1, 0} + ahead, {0.5f, 0.5f, 0.5f},
                                                                 engine::Quaternion::identity(), foes[i])
                                         .size());
        }
        return hits;
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        arena.walk();
        // Calls the physics system directly instead of t.step(), so the time covers walk() and
        // physics but not a whole engine step.
        arena.physics->FixedStep(kStep);
        ++arena.steps;
    }
    // BM_RawBulletStep reports the same counter, so a large difference shows that the two
    // simulations took different paths.
    state.counters["x_fighter0"] = arena.fighters[0]->transform().position().x;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWithFightQueries(benchmark::State& state) {
    Arena arena;
    long hits = 0;
    for (auto _ : state) {
        arena.walk();
        // Probes run after walk() and before the step: they see the new velocity, but positions
        // from the previous step.
        hits += arena.probe();
        arena.physics->FixedStep(kStep);
        ++arena.steps;
    }
    // Keeps the compiler from dropping the probes as work whose result is unused.
    benchmark::DoNotOptimize(hits);
    state.counters["probe_hits_per_step"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStepWithFightQueries)->Unit(benchmark::kMicrosecond);

// The queries alone, ten per step, for the share they take.
void BM_FightQueries(benchmark::State& state) {
    // Nothing walks or steps in the loop, so the same queries repeat from the settled start
    // positions.
    Arena arena;
    long hits = 0;
    for (auto _ : state) hits += arena.probe();
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_FightQueries)->Unit(benchmark::kMicrosecond);

// ---- the same on Bullet directly ----

// Layer bits as the engine gives them: Environment collides with fighters, fighters with both.
constexpr int kEnvironmentBit = 1 << 8;
constexpr int kPlayerBit = 1 << 9;
constexpr int kEnemyBit = 1 << 10;

// The world keeps pointers to the four members above it, so they must be declared first. Shapes,
// objects and motion states come after the world and so are destroyed before it, which is why the
// destructor has to empty the world itself.
struct RawArena {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    // Owns the fighters' bodies as well as the boxes; the fighters array merely points into it.
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    btRigidBody* fighters[2] = {nullptr, nullptr};
    int foes[2] = {kEnemyBit, kPlayerBit};
    // Reused by overlap() for each shape test and never added to the world, so it cannot be found
    // or pushed.
    btCollisionObject query;
    long steps = 0;

    RawArena() {
        world.setGravity({0, -9.81f, 0});
        // As the engine sets it up: static boxes asleep with their bounds kept, friction 1.
        world.setForceUpdateAllAabbs(false);
        box({0, -0.5f, 0}, {30, 1, 10});
        box({-15, 2, 0}, {1, 4, 10});
        box({15, 2, 0}, {1, 4, 10});
        box({0, 2, -5}, {30, 4, 1});
        box({0, 2, 5}, {30, 4, 1});
        for (int i = 0; i < 5; ++i) box({-10.0f + 5.0f * static_cast<float>(i), 0.5f, 3.5f}, {1, 1, 1});
        fighters[0] = fighter({-2, 0, 0}, kPlayerBit);
        fighters[1] = fighter({2, 0, 0}, kEnemyBit);
        // With zero substeps Bullet advances by exactly the time given, one step per call, with no
        // fixed-step accumulator or interpolation.
        for (int i = 0; i < 20; ++i) world.stepSimulation(kStep, 0);
    }
    // The bodies must leave the world while they still exist, since the world's own destructor
    // goes through the objects it still holds. Fighters go first through removeRigidBody; upcast
    // is null for plain collision objects, so the second loop takes just the boxes.
    ~RawArena() {
        for (btRigidBody* f : fighters) world.removeRigidBody(f);
        for (auto& o : statics)
            if (!btRigidBody::upcast(o.get())) world.removeCollisionObject(o.get());
    }

    void box(btVector3 center, btVector3 size) {
        // Bullet takes half extents: the floor's {30, 1, 10} becomes {15, 0.5, 5}.
        shapes.push_back(std::make_unique<btBoxShape>(size * 0.5f));
        auto object = std::make_unique<btCollisionObject>();
        // Bullet does not own the shape. The vector may grow later, but that moves the unique_ptr
        // and not the shape, so this pointer stays good.
        object->setCollisionShape(shapes.back().get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
        object->setFriction(1.0f);
        object->forceActivationState(ISLAND_SLEEPING);
        // Mask -1 accepts all groups; the group bit is what the queries filter on.
        world.addCollisionObject(object.get(), kEnvironmentBit, -1);
        statics.push_back(std::move(object));
    }

    // Builds a body of mass 1. Bullet's capsule height leaves out the round ends: 1.8 - 2 * 0.3 =
    // 1.2, plus two caps of 0.3, gives 1.8 again.
    btRigidBody* fighter(btVector3 feet, int group) {
        // A compound puts the capsule's centre 0.9 above the body's origin at the feet.
        auto capsule = std::make_unique<btCapsuleShape>(kRadius, 1.8f - 2 * kRadius);
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), {0, 0.9f, 0}), capsule.get());
        btVector3 inertia;
        compound->calculateLocalInertia(1.0f, inertia);
        motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), feet)));
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, motions.back().get(), compound.get(), inertia);
        // Bullet multiplies the two frictions, so 0 against the floor's 1 gives 0 and the floor
        // does not brake the walk.
        info.m_friction = 0.0f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setAngularFactor(0.0f);
        // Setting a velocity does not wake a sleeping body, so the fighters must never fall
        // asleep.
        body->setActivationState(DISABLE_DEACTIVATION);
        btRigidBody* raw = body.get();
        world.addRigidBody(raw, group, -1);
        // The compound holds a plain pointer to the capsule, so both have to be kept alive here.
        shapes.push_back(std::move(capsule));
        shapes.push_back(std::move(compound));
        statics.push_back(std::move(body));
        return raw;
    }

    // Same rule as Arena::walk. From x -2 and 2 the fighters close a gap of 3.4 at 6 units a
    // second, meet after about 28 steps, and press together until the turn at step 100.
    void walk() {
        float dir = (steps / 100) % 2 == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 2; ++i) {
            btRigidBody* rb = fighters[i];
            float side = i == 0 ? dir : -dir;
            rb->setLinearVelocity({3.0f * side, rb->getLinearVelocity().y() - 9.81f * kStep, 0});
        }
    }

    // What the engine's overlap collector does: real overlaps only, on the asked layers.
    struct Overlaps : btCollisionWorld::ContactResultCallback {
        // Null when the caller wants just a yes or no.
        std::vector<const btCollisionObject*>* found;
        bool any = false;
        Overlaps(int mask, std::vector<const btCollisionObject*>* out) : found(out) {
            m_collisionFilterGroup = -1;
            m_collisionFilterMask = mask;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // Without a list, the first overlap settles the answer, and all further candidates are
            // refused.
            return !(any && !found) && (proxy->m_collisionFilterGroup & m_collisionFilterMask) != 0;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // A positive distance is a gap between the shapes, not an overlap.
            if (cp.getDistance() > 0) return 0;
            any = true;
            if (found) found->push_back(w1->getCollisionObject());
            return 0;
        }
    };

    // Returns the number of entries collected, or 0 or 1 when collect is false. Afterwards query
    // still points to the caller's local shape, so any new use must set the shape first, as this
    // does.
    int overlap(btCollisionShape& shape, const btTransform& pose, int mask, bool collect) {
        query.setCollisionShape(&shape);
        query.setWorldTransform(pose);
        std::vector<const btCollisionObject*> found;
        Overlaps callback(mask, collect ? &found : nullptr);
        world.contactTest(&query, callback);
        return collect ? static_cast<int>(found.size()) : (callback.any ? 1 : 0);
    }

    int ray(btVector3 from, btVector3 to, int mask) {
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        // Bullet's default ray filter tests both ways; group -1 passes the object's own mask,
        // leaving the layer mask to decide.
        callback.m_collisionFilterGroup = -1;
        callback.m_collisionFilterMask = mask;
        world.rayTest(from, to, callback);
        return callback.hasHit() ? 1 : 0;
    }

    int probe() {
        int hits = 0;
        for (int i = 0; i < 2; ++i) {
            btVector3 p = fighters[i]->getWorldTransform().getOrigin();
            btVector3 ahead{fighters[i]->getLinearVelocity().x() > 0 ? 0.5f : -0.5f, 0, 0};
            // The engine call gives two sphere centres, at 0.9 and 0.2. Bullet wants their
            // distance, 0.7, and a pose at their midpoint, 0.55.
            btCapsuleShape capsule(kRadius, 0.9f - (kRadius - 0.1f));
            btTransform capsulePose(btQuaternion::getIdentity(), p + btVector3{0, (0.9f + kRadius - 0.1f) * 0.5f, 0});
            hits += overlap(capsule, capsulePose, kEnvironmentBit, false);
            btSphereShape sphere(kRadius);
            hits +=
                overlap(sphere, btTransform(btQuaternion::getIdentity(), p + btVector3{0, kRadius + 0.1f, 0} + ahead),
                        kEnvironmentBit, true);
            hits += ray(p + btVector3{0, 0.9f, 0}, p + btVector3{0, -0.1f, 0}, kEnvironmentBit);
            hits += ray(p + btVector3{0, 0.3f, 0} + ahead, p + btVector3{0, -0.7f, 0} + ahead, kEnvironmentBit);
            btBoxShape hitBox({0.5f, 0.5f, 0.5f});
            hits += overlap(hitBox, btTransform(btQuaternion::getIdentity(), p + btVector3{0, 1, 0} + ahead), foes[i],
                            true);
        }
        return hits;
    }
};

void BM_RawBulletStep(benchmark::State& state) {
    RawArena arena;
    for (auto _ : state) {
        arena.walk();
        arena.world.stepSimulation(kStep, 0);
        ++arena.steps;
    }
    state.counters["x_fighter0"] = arena.fighters[0]->getWorldTransform().getOrigin().x();
}
BENCHMARK(BM_RawBulletStep)->Unit(benchmark::kMicrosecond);

void BM_RawBulletStepWithFightQueries(benchmark::State& state) {
    RawArena arena;
    long hits = 0;
    for (auto _ : state) {
        arena.walk();
        hits += arena.probe();
        arena.world.stepSimulation(kStep, 0);
        ++arena.steps;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["probe_hits_per_step"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RawBulletStepWithFightQueries)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main(), which runs the benchmarks registered above.
BENCHMARK_MAIN();
