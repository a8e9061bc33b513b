// The Animator in the running engine: triggers, bool/float/int conditions, exit times, clip
// events (once per pass, also over long frames and loops), time scale 0, blending and root motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Records the clip events that reach the model object, as "Name" or "Name:arg".
class EventLog : public MonoBehaviour {
public:
    // Entries stand in the order the handlers ran, so comparing the whole vector checks order as
    // well as number.
    std::vector<std::string> calls;
    // Goes up by one per OnAnimatorMove call, which lets tests count the animation steps that
    // really ran.
    int animatorMoves = 0;
    // Only the names listed here are recorded; an event added to a test clip needs its name here
    // too, or the log stays silent about it.
    void Awake() override {
        for (const char* name : {"Check4Hit", "Ready", "PlaySFX", "CamShake", "Start0", "End", "Tick"}) {
            std::string n = name;
            OnMessage(n, [this, n](const MessageArg& arg) {
                // The pointer form of any_cast gives null on another type instead of throwing, so
                // an event without an argument falls through to the bare name.
                if (const auto* s = std::any_cast<std::string>(&arg)) {
                    calls.push_back(n + ":" + *s);
                } else if (const auto* f = std::any_cast<float>(&arg)) {
                    // Four characters keep two decimals of a one-digit number: 0.25 prints as
                    // 0.250000 and is logged as CamShake:0.25.
                    calls.push_back(n + ":" + std::to_string(*f).substr(0, 4));
                } else {
                    calls.push_back(n);
                }
            });
        }
    }
    void OnAnimatorMove() override { ++animatorMoves; }
    // Matches whole entries, argument included: after a shake, "CamShake:0.25" counts 1 and
    // "CamShake" counts 0.
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// Idle loops; Punch plays once (events at 0, at the impact, at its end) and returns to Idle by
// exit time; Run follows a bool, Walk a float, Special an int; Spin is a short looping clip.
const char* kFighter = R"({
  "parameters": [ { "name": "Punch", "type": "trigger" }, { "name": "Running", "type": "bool" },
                  { "name": "MovementSpeed", "type": "float" }, { "name": "Combo", "type": "int" },
                  { "name": "Spin", "type": "trigger" } ],
  "defaultState": "Idle",
  "states": [ { "name": "Idle", "clip": "Idle", "loop": true }, { "name": "Punch", "clip": "Punch" },
              { "name": "Run", "clip": "Idle", "loop": true }, { "name": "Walk", "clip": "Idle", "loop": true },
              { "name": "Special", "clip": "Punch" }, { "name": "Spin", "clip": "Spin", "loop": true } ],
  "transitions": [
    { "from": "*", "to": "Spin", "conditions": [ { "parameter": "Spin", "mode": "if" } ] },
    { "from": "Idle", "to": "Punch", "conditions": [ { "parameter": "Punch", "mode": "if" } ] },
    { "from": "Punch", "to": "Idle", "exitTime": 1.0 },
    { "from": "Idle", "to": "Run", "conditions": [ { "parameter": "Running", "mode": "if" } ] },
    { "from": "Run", "to": "Idle", "conditions": [ { "parameter": "Running", "mode": "ifNot" } ] },
    { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "MovementSpeed", "mode": "greater", "threshold": 0.1 } ] },
    { "from": "Walk", "to": "Idle", "conditions": [ { "parameter": "MovementSpeed", "mode": "less", "threshold": 0.1 } ] },
    { "from": "Idle", "to": "Special", "conditions": [ { "parameter": "Combo", "mode": "equals", "threshold": 3 } ] } ],
  "clips": {
    "Idle": { "length": 1.0 },
    "Punch": { "length": 0.5, "events": [ { "time": 0, "function": "Start0" }, { "time": 0.26, "function": "Check4Hit" },
                                          { "time": 0.26, "function": "PlaySFX", "arg": "Punch" },
                                          { "time": 0.3, "function": "CamShake", "arg": 0.25 },
                                          { "time": 0.5, "function": "End" } ] },
    "Spin": { "length": 0.1, "events": [ { "time": 0.05, "function": "Tick" } ] } }
})";

// Uses EXPECT because gtest's ASSERT macros cannot return from a function with a result. A parse
// error is therefore reported but does not stop the test; the fixture checks the returned pointer
// itself.
std::shared_ptr<const AnimatorController> controllerFrom(const std::string& json) {
    auto r = AnimatorController::FromJson(json);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.asset;
}

// One model carries both the animator and the log, so the clip events sent to that object land in
// the log. The default frame is 1/60 s, and the step counts in these tests rest on it.
class AnimatorTest : public ::testing::Test {
protected:
    engine::testing::TestEngine t;
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;

    void SetUp() override {
        t.engine().AddSystem<AnimationSystem>();
        model = GameObject::Create("Model");
        log = model->AddComponent<EventLog>();
        animator = model->AddComponent<Animator>();
        animator->runtimeAnimatorController = controllerFrom(kFighter);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // the animator without checking for a controller.
        ASSERT_NE(animator->runtimeAnimatorController, nullptr);
    }
};

}  // namespace

TEST_F(AnimatorTest, Trigger_entersItsStateAndIsConsumed) {
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Punch");
    EXPECT_TRUE(animator->IsTriggerSet("Punch"));
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Punch"));
    // Taking the transition clears the trigger; if it stayed set, Idle would start the punch again
    // as soon as the clip ended.
    EXPECT_FALSE(animator->IsTriggerSet("Punch"));
    // Back in Idle after the clip, the consumed trigger does not start the punch again.
    t.advance(0.6);
    EXPECT_TRUE(animator->IsInState("Idle"));
    t.step(5);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ResetTrigger_cancelsAPendingTrigger) {
    t.step(1);
    animator->SetTrigger("Punch");
    animator->ResetTrigger("Punch");
    t.step(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// Run, Walk and Special are entered only from Idle, so each part must bring the animator back to
// Idle before the next begins. Special comes last because its only way out is the Spin trigger.
TEST_F(AnimatorTest, ParameterConditions_followBoolFloatAndInt) {
    t.step(1);
    animator->SetBool("Running", true);
    EXPECT_TRUE(animator->GetBool("Running"));
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Run"));
    animator->SetBool("Running", false);
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetFloat("MovementSpeed", 0.05f);
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Idle"));  // not greater than 0.1
    animator->SetFloat("MovementSpeed", 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), 0.5f);
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Walk"));
    animator->SetFloat("MovementSpeed", 0.0f);
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Idle"));

    // The condition is equality with 3, so 2 must leave the animator in Idle.
    animator->SetInteger("Combo", 2);
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetInteger("Combo", 3);
    EXPECT_EQ(animator->GetInteger("Combo"), 3);
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Special"));
}

TEST_F(AnimatorTest, ExitTime_leavesWhenTheClipEnds) {
    t.step(1);
    animator->SetTrigger("Punch");
    // The entering frame leaves the clip at time 0; the frames counted below start after it.
    t.step(1);
    ASSERT_TRUE(animator->IsInState("Punch"));
    t.step(29);  // 29 frames of the 0.5 s clip: 0.483 s
    EXPECT_TRUE(animator->IsInState("Punch"));
    // 29 frames of 1/60 s are 0.483 s, and divided by the 0.5 s clip that is 29/30.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 29.0f / 30.0f, 1e-3f);
    // The 30th frame reaches 0.5 s, which is normalized time 1.0, the transition's exit time.
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, Events_fireOnceAtTheirFrameWithArguments) {
    t.step(1);
    animator->SetTrigger("Punch");
    t.step(1);  // entered: the event at 0 fires at once
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Start0"}));
    t.step(15);  // 0.25 s into the clip
    EXPECT_EQ(log->count("Check4Hit"), 0);
    t.step(1);  // 0.267 s
    // Check4Hit and PlaySFX share the time 0.26 and fire in the order the clip lists them.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Start0", "Check4Hit", "PlaySFX:Punch"}));
    t.step(3);  // 0.317 s
    EXPECT_EQ(log->count("CamShake:0.25"), 1);
    // End sits exactly on the clip's length, so this also checks that leaving by exit time does
    // not swallow the last event.
    t.advance(1.0);  // the clip's end, the way back to Idle, and a second of Idle
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Start0", "Check4Hit", "PlaySFX:Punch", "CamShake:0.25", "End"}));
}

TEST_F(AnimatorTest, Events_aLongFrameFiresEveryPassedEventOnce) {
    t.step(1);
    animator->SetTrigger("Punch");
    t.step(1);
    // Raises the limit on a frame's delta time, so that the half-second frame below counts in
    // full.
    Time::maximumDeltaTime = 1.0f;
    t.setFrameSeconds(0.5);
    // The clip goes from 0 to 0.5 s in one frame, passing 0.26 twice, 0.3 and 0.5. Start0 is not
    // repeated, as it fired on entry.
    t.step(1);  // jumps over the impact and the end of the clip
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Start0", "Check4Hit", "PlaySFX:Punch", "CamShake:0.25", "End"}));
    // Further frames must not fire the passed events again.
    t.step(4);
    EXPECT_EQ(log->calls.size(), 5u);
}

TEST_F(AnimatorTest, Events_aLoopingClipFiresOncePerLoop) {
    t.step(1);
    animator->SetTrigger("Spin");
    t.step(1);
    ASSERT_TRUE(animator->IsInState("Spin"));
    // Tick lies at 0.05 s of each loop, so one second passes it at 0.05, 0.15 and so on up to
    // 0.95.
    t.step(60);  // one second: ten loops of 0.1 s
    EXPECT_EQ(log->count("Tick"), 10);
    // A 0.5 s frame over the 0.1 s loop passes the event five times.
    Time::maximumDeltaTime = 1.0f;
    // The long frame runs from 1.0 s to 1.5 s and passes Tick at 1.05, 1.15, 1.25, 1.35 and 1.45,
    // which makes 15 in all.
    t.setFrameSeconds(0.5);
    t.step(1);
    EXPECT_EQ(log->count("Tick"), 15);
}

TEST_F(AnimatorTest, Events_aTransitionAwayMidClipFiresNothingMoreOfIt) {
    t.step(1);
    animator->SetTrigger("Punch");
    // One frame enters the punch and nine play it, so the clip stands at 0.15 s, short of the
    // impact at 0.26 s.
    t.step(10);  // before the impact
    // Spin's transition starts from any state, so it can cut the punch short without waiting for
    // its exit time.
    animator->SetTrigger("Spin");
    t.step(1);
    ASSERT_TRUE(animator->IsInState("Spin"));
    // Long enough for both the impact and the end of the punch, had the clip gone on playing
    // unseen.
    t.advance(1.0);
    EXPECT_EQ(log->count("Check4Hit"), 0);
    EXPECT_EQ(log->count("End"), 0);
}

TEST_F(AnimatorTest, TimeScaleZero_freezesStateTimeEventsAndTransitions) {
    t.step(1);
    animator->SetTrigger("Punch");
    // One entering frame and four playing ones, so the clip is about 0.067 s in when time stops.
    t.step(5);
    float before = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    Time::timeScale = 0.0f;
    // Set while frozen, the trigger must stay pending: not taken during the 120 frames, but not
    // lost either.
    animator->SetTrigger("Spin");
    t.step(120);
    EXPECT_TRUE(animator->IsInState("Punch"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, before);
    EXPECT_EQ(log->count("Check4Hit"), 0);
    // Six is the first frame plus the five of the punch.
    EXPECT_EQ(log->animatorMoves, 6);  // no animation step ran while frozen
    Time::timeScale = 1.0f;
    // The first running frame takes the trigger that was set during the freeze.
    t.step(1);
    EXPECT_TRUE(animator->IsInState("Spin"));
}

TEST_F(AnimatorTest, Speed_scalesPlayAndDisabledAnimatorsStandStill) {
    t.step(1);
    animator->SetTrigger("Punch");
    t.step(1);
    animator->speed = 2.0f;
    t.step(6);  // 0.1 s at double speed
    // 0.1 s at speed 2 is 0.2 s of the clip, and 0.2 / 0.5 = 0.4.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-3f);
    animator->SetEnabled(false);
    t.step(30);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-3f);
    // Play resumes where it stopped, not where it would have been: three frames at double speed
    // add 0.1 s, so 0.4 becomes 0.6.
    animator->SetEnabled(true);
    t.step(3);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-3f);
}

TEST_F(AnimatorTest, UnknownParameters_areLoggedOnceAndIgnored) {
    for (int i = 0; i < 3; ++i) animator->SetFloat("Nope", 1.0f);
    // Punch is declared as a trigger, so setting it as a bool must log the mismatch and leave the
    // trigger unset.
    animator->SetBool("Punch", true);
    t.step(1);
    // An unknown float reads as 0; the value passed to SetFloat is not kept.
    EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
    EXPECT_FALSE(animator->IsTriggerSet("Punch"));
    int nope = 0, wrongType = 0;
    for (const std::string& line : Debug::CapturedTexts()) {
        // Adds 1 for an exact match, so three SetFloat calls must still give a count of 1.
        nope += line == "Animator on 'Model': parameter 'Nope' does not exist";
        wrongType += line == "Animator on 'Model': parameter 'Punch' is a trigger, not a bool";
    }
    EXPECT_EQ(nope, 1);
    EXPECT_EQ(wrongType, 1);
}

TEST_F(AnimatorTest, Play_jumpsToAStateAndFiresFromThere) {
    t.step(1);
    // Play changes the state at once, without waiting for a frame. The next frame moves the clip
    // from 0.29 s to about 0.307 s and so passes 0.3.
    animator->Play("Punch", 0.58f);  // 0.29 s, just before the camera shake at 0.3 s
    EXPECT_TRUE(animator->IsInState("Punch"));
    t.step(1);
    EXPECT_EQ(log->count("Start0"), 0);  // started past these
    EXPECT_EQ(log->count("Check4Hit"), 0);
    EXPECT_EQ(log->count("CamShake:0.25"), 1);
}

TEST_F(AnimatorTest, OnAnimatorMove_runsAfterEachAnimationStep) {
    t.step(4);
    // The very first frame counts as an animation step too.
    EXPECT_EQ(log->animatorMoves, 4);
}

TEST_F(AnimatorTest, HandlerThatDestroysTheModel_stopsCleanly) {
    // The model is destroyed from inside its own event, while PlaySFX at the same clip time is
    // still waiting its turn.
    model->AddComponent<MonoBehaviour>()->OnMessage("Check4Hit", [this](const MessageArg&) { Destroy(*model); });
    t.step(1);
    animator->SetTrigger("Punch");
    t.advance(1.0);
    // Looks the model up by name, since the fixture's pointers must not be used once it is
    // destroyed.
    EXPECT_EQ(GameObject::Find("Model"), nullptr);
}

// ---- blending and root motion, on a one-joint rig ----

namespace {

// Clip A holds the arm at 0 degrees and clip B at 90 about X. B also raises the root by a constant
// 0.4 and carries it 2 forward per one-second loop. With no default state named, the animator
// starts in A, the first one listed.
const char* kBlend = R"({
  "parameters": [ { "name": "Go", "type": "trigger" } ],
  "states": [ { "name": "A", "clip": "A", "loop": true }, { "name": "B", "clip": "B", "loop": true } ],
  "transitions": [ { "from": "A", "to": "B", "duration": 0.5, "conditions": [ { "parameter": "Go", "mode": "if" } ] } ],
  "clips": {
    "A": { "length": 1, "tracks": { "Arm": [ { "time": 0, "euler": [0, 0, 0] } ] } },
    "B": { "length": 1, "tracks": { "Arm": [ { "time": 0, "euler": [90, 0, 0] } ] },
           "rootHeight": [ { "time": 0, "value": 0.4 } ],
           "rootForward": [ { "time": 0, "value": 0 }, { "time": 1, "value": 2 } ] } }
})";

}  // namespace

TEST(AnimatorBlend, PoseBlendsOverTheTransitionDuration) {
    engine::testing::TestEngine t(0.05);
    t.engine().AddSystem<AnimationSystem>();
    GameObject* model = GameObject::Create("Model");
    // The hips rest at height 1; the root height of clip B is added to that.
    RigDefinition def{"One", {{"Hips", "", {0, 1, 0}, {}, {}}, {"Arm", "Hips", {0.3f, 0, 0}, {}, {}}}};
    Rig* rig = Rig::Build(*model, def);
    ASSERT_NE(rig, nullptr);
    auto* animator = model->AddComponent<Animator>();
    animator->runtimeAnimatorController = controllerFrom(kBlend);
    Transform* arm = rig->GetJoint("Arm");
    Transform* hips = rig->GetJoint("Hips");

    t.step(1);
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), Quaternion::identity()), 0.0f, 0.1f);
    animator->SetTrigger("Go");
    // The frame that takes the trigger adds nothing to the blend, so the 0.5 s need ten more
    // frames of 0.05 s.
    t.step(1);  // transition starts, weight 0
    EXPECT_TRUE(animator->IsInTransition());
    t.step(5);  // 0.25 s of the 0.5 s blend
    // Halfway through the blend the arm stands at half of 90 degrees.
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), Quaternion::identity()), 45.0f, 0.5f);
    // The root height blends with the same weight: 1 + 0.5 * 0.4 = 1.2, and 1.4 once B has taken
    // over.
    EXPECT_NEAR(hips->localPosition().y, 1.2f, 1e-3f);
    t.step(5);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), Quaternion::Euler(90, 0, 0)), 0.0f, 0.1f);
    EXPECT_NEAR(hips->localPosition().y, 1.4f, 1e-3f);
    // Clip B has a forward track, yet the model stays put because applyRootMotion was not set.
    EXPECT_EQ(model->transform().localPosition(), Vector3::zero());  // root motion is off
}

TEST(AnimatorBlend, RootMotionMovesTheModelAlongItsForward) {
    engine::testing::TestEngine t(0.05);
    t.engine().AddSystem<AnimationSystem>();
    GameObject* model = GameObject::Create("Model");
    // With the model turned, motion along its own forward shows up in x; motion along the world's
    // forward would show up in z and fail below.
    model->transform().SetLocalEulerAngles({0, 90, 0});  // forward is +X
    auto* animator = model->AddComponent<Animator>();
    animator->runtimeAnimatorController = controllerFrom(kBlend);
    animator->applyRootMotion = true;
    animator->Play("B");
    // A state entered by Play advances from the first frame, so ten frames of 0.05 s cover half
    // the loop and half of its 2 m.
    t.step(10);  // half a second of 2 m per loop
    Vector3 p = model->transform().localPosition();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, Events_aTriggerAnotherAnimatorsEventSetsAfterThatOneAdvanced_isTakenInTheSameFrame) {
    // `animator` advances first; the second model's punch lands on it at its impact frame.
    GameObject* attacker = GameObject::Create("Attacker");
    // Added after the fixture's animator and so advanced after it: when this punch lands, the
    // other has already had its turn in that frame.
    auto* attackerAnimator = attacker->AddComponent<Animator>();
    attackerAnimator->runtimeAnimatorController = controllerFrom(kFighter);
    attacker->AddComponent<MonoBehaviour>()->OnMessage("Check4Hit",
                                                       [this](const MessageArg&) { animator->SetTrigger("Spin"); });
    t.step(1);
    attackerAnimator->SetTrigger("Punch");
    bool sameFrame = false;
    // The impact comes about 16 frames after the punch starts, so 60 frames only bound the loop
    // should it never come.
    for (int frame = 0; frame < 60 && !sameFrame; ++frame) {
        t.step(1);
        // Spin entered with its trigger already consumed, in the very frame of the impact, shows
        // that the animator took the late trigger without waiting for its next turn.
        if (!animator->IsTriggerSet("Spin") && animator->IsInState("Spin")) sameFrame = true;
        if (animator->IsTriggerSet("Spin")) break;  // left for the next frame: the fault
    }
    EXPECT_TRUE(sameFrame);
}
