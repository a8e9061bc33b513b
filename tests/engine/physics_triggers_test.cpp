// Trigger events: enter, stay and exit on both sides, once per pair per transition, at the exact
// steps the shapes begin and stop overlapping, and the exits owed when a side goes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "tests/engine/physics_fixture.h"

using namespace engine;
using physicstest::kStep;

namespace {

struct Event {
    std::string receiver;
    std::string kind;
    std::string other;
    int step;
};
std::vector<Event> events;
int stepIndex = 0;

// Records every trigger call its object receives.
class TriggerLog : public MonoBehaviour {
public:
    void OnTriggerEnter(Collider& other) override { add("Enter", other); }
    void OnTriggerStay(Collider& other) override { add("Stay", other); }
    void OnTriggerExit(Collider& other) override { add("Exit", other); }

private:
    void add(const char* kind, Collider& other) {
        events.push_back({gameObject().name, kind, other.gameObject().name, stepIndex});
    }
};

int count(const std::string& receiver, const std::string& kind) {
    int n = 0;
    for (auto& e : events)
        if (e.receiver == receiver && e.kind == kind) ++n;
    return n;
}

int firstStep(const std::string& receiver, const std::string& kind) {
    for (auto& e : events)
        if (e.receiver == receiver && e.kind == kind) return e.step;
    return -1;
}

GameObject* makeZone(const std::string& name, Vector3 center, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(center);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    go->AddComponent<TriggerLog>();
    return go;
}

// A weightless capsule of radius 0.3 that drifts at a set velocity.
GameObject* makeDrifter(const std::string& name, Vector3 feet, Vector3 velocity) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(feet);
    Rigidbody* rb = physicstest::addFighterBody(*go);
    rb->useGravity = false;
    rb->SetVelocity(velocity);
    go->AddComponent<TriggerLog>();
    return go;
}

class Triggers : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        stepIndex = 0;
        t.engine().AddSystem<PhysicsSystem>();
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++stepIndex;
            t.step(1);
        }
    }

    engine::testing::TestEngine t{kStep};  // one fixed step per frame
};

}  // namespace

TEST_F(Triggers, bodyPassingThroughAZone_entersStaysAndExitsOnBothSidesAtTheOverlappingSteps) {
    makeZone("Zone", {3, 1, 0}, {1, 2, 2});  // x from 2.5 to 3.5
    GameObject* drifter = makeDrifter("Drifter", {0.01f, 0, 0}, {2, 0, 0});
    step(120);
    EXPECT_GT(drifter->transform().position().x, 4.5f);  // a trigger does not block

    // After step n the capsule spans 0.01 + 0.04 n +- 0.3: it first reaches 2.5 at step 55 and
    // has left 3.5 behind at step 95.
    for (const char* side : {"Zone", "Drifter"}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(count(side, "Enter"), 1);
        EXPECT_EQ(count(side, "Exit"), 1);
        EXPECT_EQ(firstStep(side, "Enter"), 55);
        EXPECT_EQ(firstStep(side, "Exit"), 95);
        EXPECT_EQ(count(side, "Stay"), 95 - 55 - 1);
        EXPECT_EQ(firstStep(side, "Stay"), 56);
    }
    for (auto& e : events) EXPECT_EQ(e.other, e.receiver == "Zone" ? "Drifter" : "Zone");
}

TEST_F(Triggers, sideGoingAway_endsThePairWithOneExit) {
    enum class Away { DeactivateBody, DeactivateZone, DisableZoneCollider, DestroyBody, DestroyZone };
    struct Case {
        Away how;
        bool bodySideHearsExit;
        bool zoneSideHearsExit;
        // Both sides stay in steps 2 and 3; a destroy lands at the end of the frame, after that
        // frame's step has reported one more stay.
        int stays;
    };
    const Case cases[] = {
        {Away::DeactivateBody, true, true, 4},      {Away::DeactivateZone, true, true, 4},
        {Away::DisableZoneCollider, true, true, 4}, {Away::DestroyBody, false, true, 6},
        {Away::DestroyZone, true, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        events.clear();
        Ref<GameObject> zone = makeZone("Zone", {0, 1, 0}, {2, 2, 2});
        Ref<GameObject> body = makeDrifter("Body", {0, 0, 0}, {0, 0, 0});
        step(3);
        ASSERT_EQ(count("Zone", "Enter"), 1);
        ASSERT_EQ(count("Body", "Enter"), 1);
        switch (c.how) {
            case Away::DeactivateBody:
                body->SetActive(false);
                break;
            case Away::DeactivateZone:
                zone->SetActive(false);
                break;
            case Away::DisableZoneCollider:
                zone->GetComponent<BoxCollider>()->SetEnabled(false);
                break;
            case Away::DestroyBody:
                Destroy(*body);
                break;
            case Away::DestroyZone:
                Destroy(*zone);
                break;
        }
        step(3);
        EXPECT_EQ(count("Body", "Exit"), c.bodySideHearsExit ? 1 : 0);
        EXPECT_EQ(count("Zone", "Exit"), c.zoneSideHearsExit ? 1 : 0);
        EXPECT_EQ(count("Zone", "Enter"), 1);
        EXPECT_EQ(count("Body", "Stay") + count("Zone", "Stay"), c.stays);

        // Coming back while still overlapping is a new enter.
        if (c.how == Away::DeactivateBody) {
            body->SetActive(true);
            step(1);
            EXPECT_EQ(count("Zone", "Enter"), 2);
        }
        if (zone) Destroy(*zone);
        if (body) Destroy(*body);
        step(1);
    }
}

TEST_F(Triggers, destroyedSide_getsNothingAfterItsDestroyAndTheOtherHearsAtOnce) {
    GameObject* zone = makeZone("Zone", {0, 1, 0}, {2, 2, 2});
    makeDrifter("Body", {0, 0, 0}, {0, 0, 0});
    step(2);
    Destroy(*zone);
    // The frame that destroys runs its fixed step first (one more Stay), then frees at its end.
    step(1);
    EXPECT_EQ(count("Body", "Exit"), 1);
    EXPECT_EQ(events.back().receiver, "Body");
    EXPECT_EQ(events.back().kind, "Exit");
    EXPECT_EQ(events.back().step, stepIndex);
    step(2);
    EXPECT_EQ(count("Zone", "Exit"), 0);
    EXPECT_EQ(count("Body", "Exit"), 1);
}

TEST_F(Triggers, triggerRidingABody_reportsStaticSolidsItPassesThrough) {
    GameObject* wall = GameObject::Create("Wall");
    wall->layer = LayerMask::NameToLayer("Environment");
    wall->transform().SetPosition({2, 1, 0});
    wall->AddComponent<BoxCollider>()->size = {0.5f, 2, 2};
    wall->AddComponent<TriggerLog>();

    GameObject* shot = GameObject::Create("Shot");
    shot->transform().SetPosition({0, 1, 0});
    auto* sphere = shot->AddComponent<SphereCollider>();
    sphere->radius = 0.1f;
    sphere->isTrigger = true;
    auto* rb = shot->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({5, 0, 0});
    shot->AddComponent<TriggerLog>();
    step(40);
    EXPECT_GT(shot->transform().position().x, 3.9f);
    EXPECT_EQ(count("Shot", "Enter"), 1);
    EXPECT_EQ(count("Wall", "Enter"), 1);
    EXPECT_EQ(count("Shot", "Exit"), 1);
}

TEST_F(Triggers, pairsWithoutABodyOrOnIgnoredLayersOrOnOneBody_raiseNothing) {
    // Two static triggers overlapping each other, and a static trigger over a static solid.
    makeZone("ZoneA", {0, 0, 0}, {2, 2, 2});
    makeZone("ZoneB", {0.5f, 0, 0}, {2, 2, 2});
    GameObject* block = GameObject::Create("Block");
    block->transform().SetPosition({0, 0, 0.9f});
    block->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    // A body carrying its own trigger.
    GameObject* rider = makeDrifter("Rider", {10, 0, 0}, {0, 0, 0});
    GameObject* sensor = GameObject::Create("Sensor", rider);
    auto* sensorBox = sensor->AddComponent<BoxCollider>();
    sensorBox->isTrigger = true;
    sensorBox->size = {2, 2, 2};
    sensor->AddComponent<TriggerLog>();
    // A body on a layer that ignores the zone's layer.
    GameObject* ghost = makeDrifter("Ghost", {0, -1, 0}, {0, 0, 0});
    ghost->layer = LayerMask::NameToLayer("Enemy");
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Enemy"), 0);
    step(3);
    EXPECT_TRUE(events.empty()) << events.size() << " events, first " << events.front().receiver << " "
                                << events.front().kind << " " << events.front().other;

    // Once the layers collide again, the ghost meets both zones.
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Enemy"), 0, false);
    step(1);
    EXPECT_EQ(count("Ghost", "Enter"), 2);
}

namespace {
// Removes whatever enters it, at once, from inside the callback.
class Shredder : public MonoBehaviour {
public:
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(&other.gameObject()); }
};
}  // namespace

TEST_F(Triggers, callbackDestroyingTheOtherSide_leavesTheRestOfTheStepsEventsSound) {
    GameObject* zone = makeZone("Zone", {0, 1, 0}, {4, 2, 2});
    zone->AddComponent<Shredder>();
    makeDrifter("First", {-1, 0, 0}, {0, 0, 0});
    makeDrifter("Second", {1, 0, 0}, {0, 0, 0});
    step(1);
    // Each shredded body ends its pair on the spot: the zone hears its exit right after its enter.
    std::vector<std::string> heard;
    for (auto& e : events) heard.push_back(e.receiver + "." + e.kind + "." + e.other);
    EXPECT_EQ(heard, (std::vector<std::string>{"Zone.Enter.First", "Zone.Exit.First", "Zone.Enter.Second",
                                               "Zone.Exit.Second"}));
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    step(2);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 3.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore).empty());
}
