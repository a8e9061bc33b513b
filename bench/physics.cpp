// Cost of one physics step in a fight: two capsule fighters walking to and fro in an arena of ten
// boxes, alone and with the probes each fighter makes every step (ground capsule, wall sphere,
// ground ray, pitfall ray, hit box).
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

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

constexpr float kStep = 0.02f;
constexpr float kRadius = 0.3f;

struct Arena {
    engine::testing::TestEngine t{kStep};
    engine::PhysicsSystem* physics = nullptr;
    engine::Rigidbody* fighters[2] = {nullptr, nullptr};
    int environment = LayerMask::GetMask({"Environment"});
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
        capsule->center = {0, 0.9f, 0};
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->freezeRotation = true;
        return rb;
    }

    // What the fighters' FixedUpdate does: walk, turning round every two seconds.
    void walk() {
        float dir = (steps / 100) % 2 == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 2; ++i) {
            engine::Rigidbody* rb = fighters[i];
            float side = i == 0 ? dir : -dir;
            rb->SetVelocity({3.0f * side, rb->velocity().y + engine::Physics::gravity.y * kStep, 0});
        }
    }

    // The per-step probes of the movement and opponent components, and one hit test.
    int probe() {
        int hits = 0;
        for (int i = 0; i < 2; ++i) {
            Vector3 p = fighters[i]->transform().position();
            Vector3 ahead{fighters[i]->velocity().x > 0 ? 0.5f : -0.5f, 0, 0};
            hits += engine::Physics::CheckCapsule(p + Vector3{0, 0.9f, 0}, p + Vector3{0, kRadius - 0.1f, 0}, kRadius,
                                                  environment);
            hits += static_cast<int>(
                engine::Physics::OverlapSphere(p + Vector3{0, kRadius + 0.1f, 0} + ahead, kRadius, environment).size());
            hits += engine::Physics::Raycast(p + Vector3{0, 0.9f, 0}, Vector3::down(), 1.0f, environment);
            hits += engine::Physics::Raycast(p + Vector3{0, 0.3f, 0} + ahead, Vector3::down(), 1.0f, environment);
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
        arena.physics->FixedStep(kStep);
        ++arena.steps;
    }
    state.counters["x_fighter0"] = arena.fighters[0]->transform().position().x;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWithFightQueries(benchmark::State& state) {
    Arena arena;
    long hits = 0;
    for (auto _ : state) {
        arena.walk();
        hits += arena.probe();
        arena.physics->FixedStep(kStep);
        ++arena.steps;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["probe_hits_per_step"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStepWithFightQueries)->Unit(benchmark::kMicrosecond);

// The queries alone, ten per step, for the share they take.
void BM_FightQueries(benchmark::State& state) {
    Arena arena;
    long hits = 0;
    for (auto _ : state) hits += arena.probe();
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_FightQueries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
