// Scene queries: the fight's ground probes, overlap tests with layer masks and inactive objects,
// rays, triggers in queries, the layer collision matrix, bounds and attachment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Debug.h"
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
using physicstest::makeBox;
using physicstest::makeFighter;

namespace {

// Adds no rigid body, so the sphere is a static collider that stays where it is put. `layer` is a
// layer number, not a mask.
GameObject* makeSphere(const std::string& name, Vector3 center, float radius, int layer) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetPosition(center);
    go->AddComponent<SphereCollider>()->radius = radius;
    return go;
}

// Compares the address of each collider's owner, so objects with equal names stay distinct and an
// object with several colliders matches through any one of them.
bool contains(const std::vector<Collider*>& found, const GameObject* go) {
    return std::any_of(found.begin(), found.end(), [go](Collider* c) { return &c->gameObject() == go; });
}

// GoogleTest builds a new fixture, and with it a new engine, for each test. The three plain ints
// are layer numbers, as GameObject::layer and IgnoreLayerCollision take them; environmentMask is a
// bit mask, as the queries take it. Mixing the two compiles without complaint, since both are int.
class Queries : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this system the queries find nothing, as the PhysicsWithoutSystem test at the
        // end shows, so it is added before a test builds its scene.
        t.engine().AddSystem<PhysicsSystem>();
        environment = LayerMask::NameToLayer("Environment");
        player = LayerMask::NameToLayer("Player");
        enemy = LayerMask::NameToLayer("Enemy");
        environmentMask = LayerMask::GetMask({"Environment"});
    }

    engine::testing::TestEngine t{kStep};
    int environment = 0;
    int player = 0;
    int enemy = 0;
    int environmentMask = 0;
};

}  // namespace

// The movement's probe: a capsule of the fighter's radius from its centre down to r - 0.1 above
// the feet; a foot sphere reaching 0.05 below the feet; the knock-down's ray:
// from the centre down, half the height plus 0.1.
TEST_F(Queries, groundProbes_seeARestingFighterAndNotOneHovering0_2Above) {
    // Centre -0.5 and half height 0.5 put the top of the floor at y = 0, so a fighter's y is its
    // height above the floor.
    makeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}, environment);
    GameObject* resting = makeFighter({0, 0.05f, 0});
    // Gravity is off, so it stays at 0.2, higher than the longest probe reaches below the feet
    // (0.1).
    GameObject* hovering = makeFighter({3, 0.2f, 0}, false);
    t.step(40);  // the resting one falls 5 cm and settles
    ASSERT_NEAR(resting->transform().position().y, 0.0f, 0.01f);
    ASSERT_NEAR(hovering->transform().position().y, 0.2f, 1e-5f);

    struct Case {
        GameObject* fighter;
        bool grounded;
    };
    for (const Case& c : {Case{resting, true}, Case{hovering, false}}) {
        SCOPED_TRACE(c.fighter == resting ? "resting" : "hovering");
        Vector3 p = c.fighter->transform().position();
        float r = 0.3f;
        // The two points are the centres of the end spheres. The lower one is 0.2 above the feet,
        // so with radius 0.3 the probe ends 0.1 below them: at y = -0.1 for the resting fighter, a
        // hit, and at 0.1 for the hovering one, a miss.
        EXPECT_EQ(Physics::CheckCapsule(p + Vector3{0, 0.9f, 0}, p + Vector3::up() * (r - 0.1f), r, environmentMask),
                  c.grounded);
        // The centre is 0.25 above the feet, so the sphere's lowest point for the hovering fighter
        // is 0.2 + 0.25 - 0.3 = 0.15, clear of the floor.
        EXPECT_EQ(Physics::CheckSphere(p + Vector3{0, r - 0.05f, 0}, r, environmentMask), c.grounded);
        // The ray is 1.0 long from 0.9 above the feet. From the hovering fighter it starts at y =
        // 1.1 and stops at 0.1, just short of the floor.
        EXPECT_EQ(Physics::Raycast(p + Vector3{0, 0.9f, 0}, Vector3::down(), 0.9f + 0.1f, environmentMask), c.grounded);
        // The fighter's own capsule is on another layer and never grounds it.
        EXPECT_FALSE(Physics::CheckCapsule(p + Vector3{0, 0.9f, 0}, p + Vector3::up() * (r - 0.1f), r,
                                           LayerMask::GetMask({"Enemy"})));
    }
}

// Each case lies 0.01 to 0.02 to one side of contact, so no result hangs on rounding at an exact
// touch. No step runs first: colliders made by code are there for the very next query.
TEST_F(Queries, nearMisses_doNotCountButTouchingDoes) {
    makeBox("Block", {0, 0, 0}, {2, 2, 2}, environment);  // faces at +-1
    // The ball's surface is 0.5 from x = 5. A probe at x = 6 is 1.0 from its centre, so radius
    // 0.49 sums to 0.99 and misses, while 0.51 sums to 1.01 and hits.
    makeSphere("Ball", {5, 0, 0}, 0.5f, environment);
    struct Case {
        Vector3 center;
        float radius;
        bool hit;
    };
    const Case cases[] = {
        {{1.5f, 0, 0}, 0.49f, false},  {{1.5f, 0, 0}, 0.51f, true},  // box face
        {{1.52f, 0, 0}, 0.5f, false},  {{0, 1.3f, 0}, 0.32f, true},
        {{6.0f, 0, 0}, 0.49f, false},  {{6.0f, 0, 0}, 0.51f, true},  // sphere to sphere
        {{5, 0.85f, 0}, 0.34f, false}, {{5, 0.85f, 0}, 0.36f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.center << " r " << c.radius);
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius), c.hit);
        // The yes-or-no query and the collecting one must agree on every case.
        EXPECT_EQ(!Physics::OverlapSphere(c.center, c.radius).empty(), c.hit);
    }
}

// Wall and foe both begin 0.3 from the origin and the hero's capsule 0.4 from it (0.7 less its
// radius 0.3), so a sphere of radius 1 reaches all three; the far ball begins at 9.5. The three do
// not overlap one another, so the step pushes nothing out of place.
TEST_F(Queries, overlaps_honourLayerMasksAndSkipInactiveOrDisabledColliders) {
    GameObject* wall = makeBox("Wall", {0.8f, 0, 0}, {1, 1, 1}, environment);
    GameObject* foe = makeSphere("Foe", {-0.8f, 0, 0}, 0.5f, enemy);
    GameObject* hero = makeFighter({0, -0.5f, 0.7f}, false);
    GameObject* far = makeSphere("Far", {10, 0, 0}, 0.5f, enemy);
    t.step(1);

    auto all = Physics::OverlapSphere({0, 0, 0}, 1.0f);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_TRUE(contains(all, wall) && contains(all, foe) && contains(all, hero));
    EXPECT_FALSE(contains(all, far));

    // A mask built from several names accepts a collider on any of those layers.
    auto foesAndHeroes = Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::GetMask({"Enemy", "Player"}));
    EXPECT_EQ(foesAndHeroes.size(), 2u);
    EXPECT_FALSE(contains(foesAndHeroes, wall));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::GetMask({"UI"})).empty());

    // Switched off objects and colliders vanish at once, without waiting for a step.
    foe->SetActive(false);
    // Only the component is switched off here, while the foe's whole object is. Either is enough
    // to hide a collider.
    hero->GetComponent<CapsuleCollider>()->SetEnabled(false);
    auto remaining = Physics::OverlapSphere({0, 0, 0}, 1.0f);
    ASSERT_EQ(remaining.size(), 1u);
    EXPECT_EQ(&remaining[0]->gameObject(), wall);
    // The probe lies at the foe's centre, out of reach of the wall, so only the inactive sphere
    // could answer it.
    EXPECT_FALSE(Physics::CheckSphere({-0.8f, 0, 0}, 0.1f));

    // Switching back on must also show in the next query, again with no step between.
    foe->SetActive(true);
    hero->GetComponent<CapsuleCollider>()->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 3u);

    // A layer changed by code applies to the next query.
    foe->layer = LayerMask::NameToLayer("Default");
    EXPECT_FALSE(contains(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::GetMask({"Enemy"})), foe));
}

TEST_F(Queries, overlapBox_isOrientedAndSeesTheFightersCapsule) {
    // The capsule spans x from 0.7 to 1.3. The box queries take half extents: 0.6 about x = 0.3
    // reaches 0.9 and overlaps, while after the quarter turn the half extent along x is 0.2, which
    // reaches only 0.5.
    GameObject* opponent = makeFighter({1.0f, 0, 0}, false);
    // makeFighter puts the object on the Player layer, so it has to be moved to the one the mask
    // below selects.
    opponent->layer = enemy;
    t.step(1);
    int enemies = LayerMask::GetMask({"Enemy"});
    // A hit box in front of the attacker at x = 0: 1.2 long along x reaches the capsule at 0.7.
    EXPECT_TRUE(Physics::CheckBox({0.3f, 1, 0}, {0.6f, 0.2f, 0.2f}, Quaternion::identity(), enemies));
    // The same box turned a quarter about Y runs along z and misses.
    EXPECT_FALSE(Physics::CheckBox({0.3f, 1, 0}, {0.6f, 0.2f, 0.2f}, Quaternion::Euler(0, 90, 0), enemies));
    auto found = Physics::OverlapBox({0.3f, 1, 0}, {0.6f, 0.2f, 0.2f}, Quaternion::identity(), enemies);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], opponent->GetComponent<CapsuleCollider>());
}

TEST_F(Queries, raycast_reportsTheNearestHitWithPointNormalDistanceAndOwner) {
    GameObject* nearWall = makeBox("Near", {2.0f, 0, 0}, {1, 4, 4}, environment);  // face at 1.5
    makeBox("Back", {5.0f, 0, 0}, {1, 4, 4}, environment);
    RaycastHit hit;
    // The direction has length 2, yet the expected distance is 1.5 in world units: the direction
    // is normalised and its length does not scale the result.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider, nearWall->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.transform, &nearWall->transform());
    // The wall has no rigid body on itself or a parent, so the hit carries none.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    // The limit of 1.4 ends the ray 0.1 before the near face at 1.5.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, 1.4f));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, Physics::Infinity, LayerMask::GetMask({"Player"})));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}, hit));  // no direction, no ray
    // The results are expected nearest first: the faces are at 2 - 0.5 = 1.5 and 5 - 0.5 = 4.5.
    auto both = Physics::RaycastAll({0, 1, 0}, {1, 0, 0});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0].distance, 1.5f, 1e-3f);
    EXPECT_NEAR(both[1].distance, 4.5f, 1e-3f);
}

// The shield has its own layer and collider but no rigid body, so it belongs to the fighter's
// body. Hits must name the shield's collider together with the parent's body.
TEST_F(Queries, childColliderOfABody_isReportedAsItselfWithTheParentsBody) {
    GameObject* fighter = makeFighter({0, 0, 0}, false);
    GameObject* shield = GameObject::Create("Shield", fighter);
    shield->layer = enemy;
    shield->transform().SetLocalPosition({1, 1, 0});
    auto* box = shield->AddComponent<BoxCollider>();
    box->size = {0.2f, 1, 1};
    t.step(1);
    EXPECT_EQ(box->attachedRigidbody(), fighter->GetComponent<Rigidbody>());

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 1, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.rigidbody, fighter->GetComponent<Rigidbody>());
    // The shield's outer face is at 1 + 0.1 = 1.1, and 3 - 1.1 = 1.9. After the move to x = 2
    // below, the face is at 2.1 and the distance 0.9.
    EXPECT_NEAR(hit.distance, 1.9f, 1e-3f);
    // From the other side the capsule's surface at x = -0.3 comes before the shield, so the same
    // body is hit through its other collider.
    ASSERT_TRUE(Physics::Raycast({-3, 1, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, fighter->GetComponent<CapsuleCollider>());

    // The child follows when code moves it within the body.
    shield->transform().SetLocalPosition({2, 1, 0});
    ASSERT_TRUE(Physics::Raycast({3, 1, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 0.9f, 1e-3f);
    // The Enemy mask finds the shield though the body's object is on Player: a collider is
    // filtered by its own object's layer.
    auto shields = Physics::OverlapSphere({2, 1, 0}, 0.3f, LayerMask::GetMask({"Enemy"}));
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_EQ(shields[0], box);
}

TEST_F(Queries, staticColliderMovedByCode_isFoundAtItsNewPlaceBeforeTheNextStep) {
    GameObject* crate = makeBox("Crate", {0, 0, 0}, {1, 1, 1}, environment);
    t.step(1);
    crate->transform().SetPosition({4, 0, 0});
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.2f));
    EXPECT_TRUE(Physics::CheckSphere({4, 0, 0}, 0.2f));
    // Before this the crate's near face was at 3.5, out of reach of a probe that spans x from 2.4
    // to 2.8.
    crate->GetComponent<BoxCollider>()->size = {3, 1, 1};  // now reaches x = 2.5
    EXPECT_TRUE(Physics::CheckSphere({2.6f, 0, 0}, 0.2f));
}

// Queries right after a step skip the sync when nothing changed; each change code can make
// without a step in between must still reach the very next query.
TEST_F(Queries, everyChangeBetweenQueries_reachesTheNextQueryWithoutAStep) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* ball = makeSphere("Ball", {0, 0, 0}, 0.5f, environment);
    ball->transform().SetParent(&holder->transform(), false);
    auto* sphere = ball->GetComponent<SphereCollider>();
    t.step(1);
    // With radius 0.1 the probe's near edge is at x = 0.8: a sphere of radius 0.5 at the origin
    // misses it and one of 0.9 reaches it.
    const Vector3 probe{0.9f, 0, 0};
    // Triggers are ignored so that setting isTrigger turns a hit into a miss.
    auto hit = [&] { return Physics::CheckSphere(probe, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore); };
    EXPECT_FALSE(hit());

    struct Case {
        const char* change;
        std::function<void()> apply;
        bool hits;
    };
    // The cases build on one another, each starting from the state the one before it left, so
    // their order matters.
    const Case cases[] = {
        {"radius field", [&] { sphere->radius = 0.9f; }, true},
        {"trigger flag", [&] { sphere->isTrigger = true; }, false},
        {"trigger flag back", [&] { sphere->isTrigger = false; }, true},
        {"layer", [&] { ball->layer = player; }, true},
        {"parent scale",
         [&] {
             // The world radius becomes 0.9 * 0.5 = 0.45, short of the probe's edge at 0.8.
             holder->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
         },
         false},
        {"parent scale back",
         [&] {
             holder->transform().SetLocalScale({1, 1, 1});
         },
         true},
        {"deactivated", [&] { ball->SetActive(false); }, false},
        {"reactivated", [&] { ball->SetActive(true); }, true},
        {"disabled", [&] { sphere->SetEnabled(false); }, false},
        {"ignored layers",
         [&] {
             // The case before left the sphere disabled. The ball is on the Player layer by now,
             // and ignoring that layer against itself concerns collisions, not queries, so the
             // probe still hits.
             sphere->SetEnabled(true);
             Physics::IgnoreLayerCollision(player, player);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_EQ(hit(), c.hits);
        EXPECT_EQ(hit(), c.hits);  // and again, from the skipped sync
    }
    // The ball left Environment in the layer case, so a mask of its old layer must no longer find
    // it.
    EXPECT_FALSE(Physics::CheckSphere(probe, 0.1f, LayerMask::GetMask({"Environment"})));
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached either
    // way.
    Physics::IgnoreLayerCollision(player, player, false);  // the matrix is class-level state
}

// Each kind of collider's own fields, written directly, reach the next query (and the one
// after it, from the skipped sync), whatever the field: the check before a query reads them all.
TEST_F(Queries, eachShapesFieldsWrittenBetweenQueries_reachTheNextQuery) {
    // The three shapes stand 10 apart, so no change to one can reach another's probe. That is why
    // each overlap below finds exactly one collider.
    auto* box = makeBox("Box", {0, 0, 0}, {1, 1, 1}, environment)->GetComponent<BoxCollider>();
    GameObject* capsuleObject = GameObject::Create("Capsule");
    capsuleObject->layer = environment;
    capsuleObject->transform().SetPosition({10, 0, 0});
    auto* capsule = capsuleObject->AddComponent<CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->height = 1.0f;
    auto* ball = makeSphere("Ball", {20, 0, 0}, 0.5f, environment)->GetComponent<SphereCollider>();
    t.step(1);

    struct Case {
        const char* change;
        std::function<void()> apply;
        Vector3 probe;  // a small sphere that the change brings into touch
    };
    const Case cases[] = {
        {"box size, one axis", [&] { box->size.z = 3.0f; }, {0, 0, 1.3f}},
        {"box centre",
         [&] {
             // The box now spans y from 1.5 to 2.5; before, its top was at 0.5.
             box->center = {0, 2, 0};
         },
         {0, 2.4f, 0}},
        {"capsule height", [&] { capsule->height = 3.0f; }, {10, 1.3f, 0}},
        {"capsule radius", [&] { capsule->radius = 0.6f; }, {10.65f, 0, 0}},
        {"capsule centre",
         [&] {
             // This relies on the radius of 0.6 set by the case before: the capsule then reaches z
             // = 2.6. With the starting 0.25 it would end at 2.25, short of the probe's near edge
             // at 2.4.
             capsule->center = {0, 0, 2};
         },
         {10, 0, 2.5f}},
        {"sphere centre",
         [&] {
             ball->center = {0, -2, 0};
         },
         {20, -2.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A miss before the change shows that the change itself makes the hit. It also runs a
        // query first, so the change has to be noticed after an earlier sync.
        EXPECT_FALSE(Physics::CheckSphere(c.probe, 0.1f, environmentMask));
        c.apply();
        EXPECT_TRUE(Physics::CheckSphere(c.probe, 0.1f, environmentMask));
        EXPECT_EQ(Physics::OverlapSphere(c.probe, 0.1f, environmentMask).size(), 1u);
    }
}

TEST_F(Queries, triggers_areSeenByDefaultAndLeftOutOnRequest) {
    GameObject* zone = makeBox("Zone", {0, 0, 0}, {2, 2, 2}, environment);
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, Physics::Infinity, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
    // The switch decides for queries that do not say how to treat triggers; an explicit Collide or
    // Ignore overrides it.
    Physics::queriesHitTriggers = false;
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide).size(), 1u);
    // The switch is static rather than part of this fixture's engine, so it is put back for the
    // tests that follow.
    Physics::queriesHitTriggers = true;
}

TEST_F(Queries, ignoredLayerPair_letsBodiesPassButQueriesStillSeeThem) {
    makeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}, environment);
    makeBox("Ledge", {0, 1.75f, 0}, {2, 0.5f, 2}, enemy);  // top at 2
    // Starts 5 cm above the ledge and must land on it first, so the pair is later ignored while
    // the two are already in contact.
    GameObject* fighter = makeFighter({0, 2.05f, 0});
    t.step(30);
    EXPECT_NEAR(fighter->transform().position().y, 2.0f, 0.02f);

    Physics::IgnoreLayerCollision(player, enemy);
    // Asked with the layers in the opposite order: the matrix is symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(enemy, player));
    t.step(60);
    EXPECT_NEAR(fighter->transform().position().y, 0.0f, 0.02f);
    EXPECT_TRUE(Physics::CheckSphere({0, 1.75f, 0}, 0.1f, LayerMask::GetMask({"Enemy"})));

    // The standing fighter's head, at 1.8, is now inside the ledge (1.5 to 2). No step follows, so
    // the restored pair has no chance to push them apart.
    Physics::IgnoreLayerCollision(player, enemy, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(player, enemy));
    // A number out of range logs an error and changes nothing. The mask below is -1, all 32 bits
    // set, so Player collides with every layer again.
    Physics::IgnoreLayerCollision(player, 40);
    EXPECT_TRUE(Debug::ContainsSubstring("layer numbers must be between 0 and 31"));
    EXPECT_EQ(Physics::GetLayerCollisionMask(player), -1);
}

TEST_F(Queries, bounds_coverTheScaledAndRotatedShapeInWorldSpace) {
    GameObject* box = makeBox("Box", {1, 2, 3}, {2, 4, 6}, environment);
    box->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    box->GetComponent<BoxCollider>()->center = {0, 1, 0};
    // No step has run, so the bounds have to follow the current transform and fields. The half
    // sizes 1, 2, 3 become 3, 2, 1 because the quarter turn about Y swaps x and z, and the centre
    // offset along y lifts 2 to 3.
    Bounds b = box->GetComponent<BoxCollider>()->bounds();
    EXPECT_EQ(b.center, (Vector3{1, 3, 3}));
    EXPECT_EQ(b.extents, (Vector3{3, 2, 1}));

    GameObject* fighter = makeFighter({0, 0, 0}, false);
    fighter->transform().SetLocalScale({2, 1, 2});
    Bounds c = fighter->GetComponent<CapsuleCollider>()->bounds();
    EXPECT_EQ(c.center, (Vector3{0, 0.9f, 0}));
    EXPECT_EQ(c.extents, (Vector3{0.6f, 0.9f, 0.6f}));  // radius doubles, height stays 1.8

    GameObject* ball = makeSphere("Ball", {0, 0, 0}, 0.5f, environment);
    // A sphere stays a sphere under uneven scale: the largest axis counts, so the radius is 0.5 *
    // 3 = 1.5 in all directions.
    ball->transform().SetLocalScale({1, 3, 1});
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->bounds().extents, (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}

// A plain TEST, because the fixture's SetUp would add the physics system. Every query is aimed at
// the box and would hit if the system were there; the step must also run with a collider in the
// scene.
TEST(PhysicsWithoutSystem, queriesFindNothingAndCollidersStillWork) {
    engine::testing::TestEngine t{kStep};
    makeBox("Box", {0, 0, 0}, {1, 1, 1}, 0);
    t.step(1);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1.0f));
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {1, 1, 1}).empty());
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}));
}
