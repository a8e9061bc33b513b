// Cost of one fighter's animator per frame: a 15-joint figure driven by a fighter-like controller
// (looping idle and walk, a punch with events, any-state hit), with the parameter writes the
// fighter code makes every frame. The figure and the clips are generated in code.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

namespace {

// Paired by index with kParents: entry 7, RightUpperArm, hangs from entry 7 there, Chest. Every
// parent stands before its children. The loops below use a literal 15, so a joint added here needs
// its parent in the other table and a new bound in both loops.
const char* const kJoints[] = {"Hips",         "Spine",        "Chest",         "Neck",          "Head",
                               "LeftUpperArm", "LeftLowerArm", "RightUpperArm", "RightLowerArm", "LeftUpperLeg",
                               "LeftLowerLeg", "LeftFoot",     "RightUpperLeg", "RightLowerLeg", "RightFoot"};
// The empty name at index 0 makes Hips the root.
const char* const kParents[] = {"",
                                "Hips",
                                "Spine",
                                "Chest",
                                "Neck",
                                "Chest",
                                "LeftUpperArm",
                                "Chest",
                                "RightUpperArm",
                                "Hips",
                                "LeftUpperLeg",
                                "LeftLowerLeg",
                                "Hips",
                                "RightUpperLeg",
                                "RightLowerLeg"};

engine::RigDefinition figure() {
    engine::RigDefinition def;
    def.name = "BenchFigure";
    for (int i = 0; i < 15; ++i) {
        engine::RigPartDefinition part;
        part.shape = engine::PrimitiveType::Capsule;
        part.size = {0.1f, 0.15f, 0.1f};
        // Only the root is lifted to height 1; each other joint sits 0.2 above its parent, legs
        // included. The result doesn't look like a person, but it has the depth and branching of
        // one, which is what the animator walks.
        def.joints.push_back({kJoints[i], kParents[i], {0, i == 0 ? 1.0f : 0.2f, 0}, {}, part});
    }
    return def;
}

// A clip keying every joint `keys` times over `length` seconds.
std::string clip(float length, int keys, float amplitude, const std::string& events) {
    // Builds the clip as JSON text. The `events` argument is pasted unchanged between the brackets
    // of the events array, so it must be empty or a comma-separated list of JSON objects.
    std::string tracks;
    for (int j = 0; j < 15; ++j) {
        std::string track;
        for (int k = 0; k < keys; ++k) {
            // Spreads the keys evenly with the last one exactly at the end: length 1.2 with 4 keys
            // gives 0, 0.4, 0.8 and 1.2. `keys` must be at least 2, because the divisor is keys -
            // 1.
            float t = length * static_cast<float>(k) / static_cast<float>(keys - 1);
            // Adding the joint index shifts the wave from joint to joint, so the joints don't all
            // hold the same angles at the same key.
            float a = amplitude * std::sin(static_cast<float>(k + j));
            track += std::string(k ? "," : "") + "{\"time\":" + std::to_string(t) + ",\"euler\":[" + std::to_string(a) +
                     ",0," + std::to_string(a / 2) + "]}";
        }
        tracks += std::string(j ? "," : "") + "\"" + kJoints[j] + "\":[" + track + "]";
    }
    return "{\"length\":" + std::to_string(length) + ",\"tracks\":{" + tracks +
           "},\"rootHeight\":[{\"time\":0,\"value\":0},{\"time\":" + std::to_string(length) +
           ",\"value\":0.05}],\"events\":[" + events + "]}";
}

std::shared_ptr<const engine::AnimatorController> fighterController() {
    // Hit1 can be entered from any state, itself included, so a new hit restarts the reaction.
    // Punch1 and Hit1 have no condition on the way out and fall back to Idle at exit time 1, the
    // end of their clips. Defend reuses the Idle clip, so five states share four clips.
    std::string doc =
        R"({
      "parameters": [ { "name": "MovementSpeed", "type": "float" }, { "name": "isGrounded", "type": "bool", "default": true },
                      { "name": "Falling", "type": "bool" }, { "name": "Defend", "type": "bool" },
                      { "name": "Punch1", "type": "trigger" }, { "name": "Hit1", "type": "trigger" } ],
      "states": [ { "name": "Idle", "clip": "Idle", "loop": true }, { "name": "Walk", "clip": "Walk", "loop": true },
                  { "name": "Punch1", "clip": "Punch1" }, { "name": "Hit1", "clip": "Hit1" },
                  { "name": "Defend", "clip": "Idle", "loop": true } ],
      "transitions": [
        { "from": "*", "to": "Hit1", "duration": 0.05, "canTransitionToSelf": true, "conditions": [ { "parameter": "Hit1", "mode": "if" } ] },
        { "from": "Idle", "to": "Walk", "duration": 0.1, "conditions": [ { "parameter": "MovementSpeed", "mode": "greater", "threshold": 0.1 } ] },
        { "from": "Walk", "to": "Idle", "duration": 0.1, "conditions": [ { "parameter": "MovementSpeed", "mode": "less", "threshold": 0.1 } ] },
        { "from": "Idle", "to": "Defend", "duration": 0.1, "conditions": [ { "parameter": "Defend", "mode": "if" } ] },
        { "from": "Defend", "to": "Idle", "duration": 0.1, "conditions": [ { "parameter": "Defend", "mode": "ifNot" } ] },
        { "from": "Idle", "to": "Punch1", "duration": 0.05, "conditions": [ { "parameter": "Punch1", "mode": "if" } ] },
        { "from": "Walk", "to": "Punch1", "duration": 0.05, "conditions": [ { "parameter": "Punch1", "mode": "if" } ] },
        { "from": "Punch1", "to": "Idle", "exitTime": 1, "duration": 0.1 },
        { "from": "Hit1", "to": "Idle", "exitTime": 1, "duration": 0.1 } ],
      "clips": { "Idle": )" +
        clip(1.2f, 4, 5, "") + ",\"Walk\":" + clip(0.8f, 5, 25, R"({"time":0,"function":"PlaySFX","arg":"FootStep"})") +
        ",\"Punch1\":" + clip(0.4f, 4, 60, R"({"time":0.15,"function":"Check4Hit"},{"time":0.4,"function":"Ready"})") +
        ",\"Hit1\":" + clip(0.3f, 3, 20, "") + "}}";
    auto r = engine::AnimatorController::FromJson(doc);
    // A mistake in the JSON above surfaces here as an exception carrying the parser's message,
    // before any timing starts.
    if (!r) throw std::runtime_error(r.error);
    return r.asset;
}

// Plain pointers to an object made with GameObject::Create and its component; the struct frees
// neither.
struct Fighter {
    engine::GameObject* model;
    engine::Animator* animator;
};

// Callers construct their TestEngine first. The rig is built before the animator gets its
// controller, so the joints named in the clip tracks already exist by then. Each call parses its
// own controller, so two fighters don't share one.
Fighter makeFighter() {
    engine::GameObject* model = engine::GameObject::Create("Model");
    engine::Rig::Build(*model, figure());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = fighterController();
    return {model, animator};
}

// Walking with the per-frame parameter writes of the movement code: one state, no blend.
void BM_AnimatorFrame_Walking(benchmark::State& state) {
    engine::testing::TestEngine t;
    Fighter f = makeFighter();
    f.animator->SetFloat("MovementSpeed", 2.0f);
    // Thirty frames are 0.5 s, well past the 0.1 s blend from Idle to Walk that speed 2.0 starts
    // (threshold 0.1). The timed loop therefore begins in plain Walk.
    for (int i = 0; i < 30; ++i) f.animator->Advance(1.0f / 60.0f);
    for (auto _ : state) {
        // The values never change, so no transition condition comes true and the state stays Walk;
        // what is measured is the cost of the writes plus one advance.
        f.animator->SetFloat("MovementSpeed", 2.0f);
        f.animator->SetBool("isGrounded", true);
        f.animator->SetBool("Falling", false);
        f.animator->Advance(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnimatorFrame_Walking);

// Always blending: a hit every 0.05 s keeps the figure in a transition (two poses per frame).
void BM_AnimatorFrame_Blending(benchmark::State& state) {
    engine::testing::TestEngine t;
    Fighter f = makeFighter();
    int frame = 0;
    long blending = 0;
    for (auto _ : state) {
        // Fires on frames 0, 3, 6 and so on. Three frames of 1/60 s last 0.05 s, the same as the
        // blend into Hit1, so a new blend is asked for as the previous one runs out.
        if (frame++ % 3 == 0) f.animator->SetTrigger("Hit1");
        f.animator->SetFloat("MovementSpeed", 0.0f);
        f.animator->Advance(1.0f / 60.0f);
        blending += f.animator->IsInTransition();
    }
    state.SetItemsProcessed(state.iterations());
    // Share of timed frames spent in a transition, from 0 to 1. It shows whether the run really
    // measured blending; a low value would mean the trigger spacing no longer matches the blend
    // time.
    state.counters["blendingShare"] = static_cast<double>(blending) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AnimatorFrame_Blending);

// Two fighters through the engine's animation step, as in a fight (includes OnAnimatorMove).
void BM_AnimationSystem_TwoFighters(benchmark::State& state) {
    engine::testing::TestEngine t;
    t.engine().AddSystem<engine::AnimationSystem>();
    Fighter a = makeFighter();
    Fighter b = makeFighter();
    // Runs one whole engine frame before timing, which keeps first-frame work on the new objects
    // out of the figures.
    t.step(1);
    auto* system = t.engine().GetSystem<engine::AnimationSystem>();
    int frame = 0;
    for (auto _ : state) {
        // A punch every 40 frames, about 0.67 s. The 0.4 s clip and the 0.1 s blend back end in
        // roughly 0.5 s, so the fighter is in Idle again before the next trigger.
        if (frame++ % 40 == 0) a.animator->SetTrigger("Punch1");
        // Switches about once a second between standing and walking: `frame` is already
        // incremented here, so 1 to 59 give speed 0, 60 to 119 give 1.5, and 120 starts over at 0.
        b.animator->SetFloat("MovementSpeed", (frame / 60) % 2 ? 1.5f : 0.0f);
        // Calls the system directly instead of stepping the engine, so no other system's work is
        // timed.
        system->Animate(1.0f / 60.0f);
    }
    // One iteration animates two fighters, so the rate is per fighter and compares with the
    // single-animator benchmarks.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_AnimationSystem_TwoFighters);

}  // namespace
BENCHMARK_MAIN();
