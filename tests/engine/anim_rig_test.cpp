// Rigs built from a JSON skeleton or from code: joints, parts with their renderers, copies, bad
// skeletons, and a clip turning a joint as keyed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/platform/Application.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Describes a chain of three joints with parents listed before their children. Chest has no part,
// and the arm's part has its own offset and rotation, so tests can tell the joint's values from
// the part's. The fourth colour number is alpha.
const char* kSkeleton = R"({
  "name": "Stick",
  "joints": [
    { "name": "Hips", "offset": [0, 1, 0], "part": { "shape": "box", "size": [0.3, 0.2, 0.2], "color": [0, 0, 1] } },
    { "name": "Chest", "parent": "Hips", "offset": [0, 0.3, 0], "rotation": [0, 30, 0] },
    { "name": "Arm", "parent": "Chest", "offset": [0.25, 0.2, 0], "rotation": [0, 0, 10],
      "part": { "shape": "capsule", "size": [0.1, 0.15, 0.1], "offset": [0, -0.15, 0], "rotation": [0, 0, 5],
                "color": [1, 0.5, 0.25, 0.5] } }
  ]
})";

// Parses the skeleton for the tests below. It uses EXPECT because a googletest ASSERT returns
// without a value and cannot be used in a function that returns one; after a failure the caller
// gets an empty definition.
RigDefinition stick() {
    auto r = RigDefinition::FromJson(kSkeleton);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.ok() ? *r.asset : RigDefinition{};
}

}  // namespace

// Follows the skeleton into the scene: joints become nested objects under the model, and parts
// become extra children that carry the renderers.
TEST(Rig_Build, MakesJointObjectsAndPartsFromTheSkeleton) {
    engine::testing::TestEngine t;
    GameObject* model = GameObject::Create("Model");
    Rig* rig = Rig::Build(*model, stick());
    ASSERT_NE(rig, nullptr);
    // Build attaches the rig to the model as a component and returns that same one, so later code
    // can find it from the object.
    EXPECT_EQ(model->GetComponent<Rig>(), rig);
    ASSERT_EQ(rig->joints().size(), 3u);

    Transform* hips = model->transform().Find("Hips");
    Transform* chest = model->transform().Find("Hips/Chest");
    Transform* arm = model->transform().Find("Hips/Chest/Arm");
    ASSERT_TRUE(hips && chest && arm);
    EXPECT_EQ(rig->GetJoint("Arm"), arm);
    // A joint's parent is an index into the same list, and 1 is Chest.
    EXPECT_EQ(rig->joints()[2].parent, 1);
    EXPECT_EQ(arm->localPosition(), Vector3(0.25f, 0.2f, 0));
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), Quaternion::Euler(0, 0, 10)), 0.0f, 0.05f);
    // The chest's 30 degree yaw turns the arm's offset from +X towards -Z.
    Vector3 armAt = arm->position();
    // The offsets in height simply add up, 1 + 0.3 + 0.2 = 1.5, as a yaw does not change them.
    // Sideways the arm is at 0.25 * cos 30, about 0.217, and in depth at -0.25 * sin 30 = -0.125.
    EXPECT_NEAR(armAt.x, 0.25f * std::cos(30.0f * Mathf::Deg2Rad), 1e-4f);
    EXPECT_NEAR(armAt.y, 1.5f, 1e-4f);
    EXPECT_NEAR(armAt.z, -0.125f, 1e-4f);

    // Parts: a child with a renderer of the shape and colour, scaled to the part's size.
    Transform* armPart = arm->Find("Arm_Part");
    ASSERT_NE(armPart, nullptr);
    auto* renderer = armPart->gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->mesh, PrimitiveType::Capsule);
    EXPECT_EQ(renderer->material->color, Color(1, 0.5f, 0.25f, 0.5f));
    // Nothing in the skeleton asks for transparency; it follows from the alpha of 0.5.
    EXPECT_TRUE(renderer->material->transparent);
    EXPECT_EQ(armPart->localScale(), Vector3(0.1f, 0.15f, 0.1f));
    // The part keeps its own offset and tilt on its own object, apart from the joint's transform,
    // so turning the joint carries the part along without changing them.
    EXPECT_EQ(armPart->localPosition(), Vector3(0, -0.15f, 0));
    EXPECT_NEAR(Quaternion::Angle(armPart->localRotation(), Quaternion::Euler(0, 0, 5)), 0.0f, 0.05f);
    EXPECT_EQ(hips->Find("Hips_Part")->gameObject().GetComponent<MeshRenderer>()->mesh, PrimitiveType::Box);
    EXPECT_EQ(chest->childCount(), 1);  // the arm only: no part on the chest
}

// Builds from structs alone, with no JSON involved. The same rules hold: parents come first, and
// an empty parent name marks the root.
TEST(Rig_Build, FromCodeWithoutAnyFile) {
    engine::testing::TestEngine t;
    RigDefinition def;
    def.name = "Coded";
    RigPartDefinition ball;
    ball.shape = PrimitiveType::Sphere;
    ball.size = {0.4f, 0.4f, 0.4f};
    def.joints.push_back({"Root", "", {0, 0.5f, 0}, {}, ball});
    // A joint without a part passes nullopt. Tip sits 0.5 above Root, which is itself at 0.5,
    // hence the world height of 1 below.
    def.joints.push_back({"Tip", "Root", {0, 0.5f, 0}, {}, std::nullopt});
    GameObject* model = GameObject::Create("Model");
    Rig* rig = Rig::Build(*model, def);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->GetJoint("Tip")->position(), Vector3(0, 1, 0));
    EXPECT_EQ(rig->GetJoint("Root")->Find("Root_Part")->localScale(), Vector3(0.4f, 0.4f, 0.4f));
}

// Joint lookups on a copied rig must lead into the copy. If the copy kept the original's
// transforms, animating it would move the wrong figure.
TEST(Rig_Build, ACopyFindsItsOwnJoints) {
    engine::testing::TestEngine t;
    GameObject* model = GameObject::Create("Model");
    ASSERT_NE(Rig::Build(*model, stick()), nullptr);
    GameObject* copy = Instantiate(*model);
    Rig* copied = copy->GetComponent<Rig>();
    ASSERT_NE(copied, nullptr);
    Transform* arm = copied->GetJoint("Arm");
    ASSERT_NE(arm, nullptr);
    // A non-null joint is not proof enough, since the original's arm would be non-null as well;
    // its ancestry shows which figure it belongs to.
    EXPECT_TRUE(arm->IsChildOf(copy->transform()));
}

// Checks refusal on two routes: the table goes through the JSON parser, and the last part hands
// Build a faulty definition made in code. The parser cases run before any engine is created.
TEST(Rig_Build, BadSkeletonsAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        const char* doc;
        const char* errorPart;
    } cases[] = {
        {"no joints", R"({ "joints": [] })", "at least one joint"},
        {"unknown parent", R"({ "joints": [ { "name": "A" }, { "name": "B", "parent": "C" } ] })",
         "names parent 'C', which is not defined before it"},
        {"two roots", R"({ "joints": [ { "name": "A" }, { "name": "B" } ] })", "second root"},
        {"joint twice", R"({ "joints": [ { "name": "A" }, { "name": "A", "parent": "A" } ] })", "defined twice"},
        {"unknown shape", R"({ "joints": [ { "name": "A", "part": { "shape": "cone" } } ] })", "unknown shape 'cone'"},
        {"colour out of range", R"({ "joints": [ { "name": "A", "part": { "shape": "box", "color": [2, 0, 0] } } ] })",
         "joints[0].part.color[0]"},
        {"slash in a name", R"({ "joints": [ { "name": "A/B" } ] })", "contains '/'"},
        {"bad offset", R"({ "joints": [ { "name": "A", "offset": [0, "up", 0] } ] })",
         "joints[0].offset[1]: expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = RigDefinition::FromJson(c.doc);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }

    engine::testing::TestEngine t;
    GameObject* model = GameObject::Create("Model");
    // Two joints with empty parent names, the same fault as "two roots" above, but in a form the
    // parser never sees, so Build has to check for itself.
    RigDefinition twoRoots{"Bad", {{"A", "", {}, {}, {}}, {"B", "", {}, {}, {}}}};
    EXPECT_EQ(Rig::Build(*model, twoRoots), nullptr);
    // A refused build must leave the model as it was, with no joints from a half-finished attempt.
    EXPECT_EQ(model->transform().childCount(), 0);
    EXPECT_TRUE(Debug::ContainsSubstring("Rig 'Bad' for 'Model' cannot be built"));
}

namespace {

// Supplies a one-second clip that does not loop. The arm reaches 90 degrees at 0.5 s and stays
// there, and the root sinks by 0.5 over the whole second. No default state is named, so the tests
// rely on the only state being entered by itself.
std::shared_ptr<const AnimatorController> waveController() {
    auto controller = AnimatorController::FromJson(R"({
      "states": [ { "name": "Wave", "clip": "Wave" } ],
      "clips": { "Wave": { "length": 1, "tracks": {
          "Arm": [ { "time": 0, "euler": [0, 0, 0] }, { "time": 0.5, "euler": [0, 0, 90] }, { "time": 1, "euler": [0, 0, 90] } ] },
          "rootHeight": [ { "time": 0, "value": 0 }, { "time": 1, "value": -0.5 } ] } }
    })");
    EXPECT_TRUE(controller.ok()) << controller.error;
    return controller.asset;
}

}  // namespace

// Runs the whole path from controller to joint, in fixed steps of 0.05 s. The expected poses
// depend on that step, so changing it means changing the step counts too.
TEST(Rig_Animate, AClipTurnsAJointAsKeyed) {
    engine::testing::TestEngine t(0.05);
    // The system is added before the first step because all five steps have to advance the clip to
    // reach 0.25 s.
    t.engine().AddSystem<AnimationSystem>();
    GameObject* model = GameObject::Create("Model");
    Rig* rig = Rig::Build(*model, stick());
    ASSERT_NE(rig, nullptr);
    auto* animator = model->AddComponent<Animator>();
    animator->runtimeAnimatorController = waveController();
    Transform* arm = rig->GetJoint("Arm");
    Transform* chest = rig->GetJoint("Chest");

    t.step(5);  // 0.25 s: half way to the 90 degree key
    // The keyed rotation replaces the arm's rest rotation of 10 degrees about Z; added to it, the
    // result would be 55 and not 45.
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), Quaternion::Euler(0, 0, 45)), 0.0f, 0.2f);
    // Joints without a track keep their rest rotation; the root takes the keyed height.
    EXPECT_NEAR(Quaternion::Angle(chest->localRotation(), Quaternion::Euler(0, 30, 0)), 0.0f, 0.05f);
    // The keyed height is relative to the rest offset: a quarter of the way to -0.5 is -0.125,
    // taken from the resting height of 1.
    EXPECT_NEAR(rig->GetJoint("Hips")->localPosition().y, 1.0f - 0.125f, 1e-3f);
    t.step(15);  // past the end of the clamped clip: holds the last key
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), Quaternion::Euler(0, 0, 90)), 0.0f, 0.2f);
    EXPECT_NEAR(rig->GetJoint("Hips")->localPosition().y, 0.5f, 1e-3f);
}

// Plays only the copy and then looks at both figures, to show that a copied animator drives the
// joints beneath itself.
TEST(Rig_Animate, ACopiedFigureAnimatesItsOwnJoints) {
    engine::testing::TestEngine t(0.05);
    t.engine().AddSystem<AnimationSystem>();
    GameObject* model = GameObject::Create("Model");
    Rig* rig = Rig::Build(*model, stick());
    auto* animator = model->AddComponent<Animator>();
    animator->runtimeAnimatorController = waveController();
    GameObject* copy = Instantiate(*model);
    // Switched off only after the copy is made, so the copy keeps an enabled animator while the
    // original stands still.
    animator->SetEnabled(false);
    t.step(5);
    Transform* copiedArm = copy->GetComponent<Rig>()->GetJoint("Arm");
    EXPECT_NEAR(Quaternion::Angle(copiedArm->localRotation(), Quaternion::Euler(0, 0, 45)), 0.0f, 0.2f);
    // The original's arm must still be at its rest angle of 10 degrees. It would have turned if
    // the copy were driving the original's joints.
    EXPECT_NEAR(Quaternion::Angle(rig->GetJoint("Arm")->localRotation(), Quaternion::Euler(0, 0, 10)), 0.0f, 0.05f);
}

// Pins the shipped skeleton to 15 joints and, once built, 15 renderers. Adding or removing a joint
// or a part in the asset means updating these counts.
TEST(Rig_Load, ShippedHumanoidHasFifteenJointsWithParts) {
    engine::testing::TestEngine t;
    ASSERT_FALSE(Application::dataPath.empty()) << "RINGSIDE_ASSETS is not set";
    auto def = RigDefinition::Load("Humanoid");
    ASSERT_TRUE(def.ok()) << def.error;
    EXPECT_EQ(def.asset->joints.size(), 15u);
    GameObject* model = GameObject::Create("Model");
    ASSERT_NE(Rig::Build(*model, *def.asset), nullptr);
    // The search covers the whole tree under the model, because the renderers sit on part objects
    // nested below the joints.
    EXPECT_EQ(model->GetComponentsInChildren<MeshRenderer>().size(), 15u);
}
