// Input edges, axes, named buttons and touches as game code sees them during Update, driven
// through the queued injection API on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Records what a reader sees in its Update, one sample per frame.
class UpdateProbe : public MonoBehaviour {
public:
    // Must be set before the first Update, since calling an empty std::function throws; probe()
    // below does so right after adding the component.
    std::function<int()> sample;
    std::vector<int> samples;
    void Update() override { samples.push_back(sample()); }
};

struct InputFixture : ::testing::Test {
    engine::testing::TestEngine te;
    void SetUp() override { te.engine().AddSystem<InputSystem>(); }
    UpdateProbe* probe(std::function<int()> sample) {
        auto* p = GameObject::Create("Probe")->AddComponent<UpdateProbe>();
        p->sample = std::move(sample);
        return p;
    }
};

// Each sample packs three answers into bits: 1 for the down edge, 2 for held, 4 for the up edge.
// The press frame gives 1 + 2 = 3, the next two frames 2, the release frame 4, and the frames
// before and after 0.
TEST_F(InputFixture, Key_downAndUpEdges_lastExactlyOneFrame) {
    auto* p = probe([] {
        return (Input::GetKeyDown(KeyCode::J) ? 1 : 0) | (Input::GetKey(KeyCode::J) ? 2 : 0) |
               (Input::GetKeyUp(KeyCode::J) ? 4 : 0);
    });
    te.step();
    Input::InjectKeyDown(KeyCode::J);
    te.step(3);
    Input::InjectKeyUp(KeyCode::J);
    te.step(2);
    EXPECT_EQ(p->samples, (std::vector<int>{0, 3, 2, 2, 4, 0}));
}

// One call queues both halves of the tap, but the release waits for the second frame: the samples
// are 1, then 4, then 0. Separate down and up calls, as in the next test, both land in one frame.
TEST_F(InputFixture, KeyTap_isDownOneFrameThenUp) {
    auto* p =
        probe([] { return (Input::GetKeyDown(KeyCode::Space) ? 1 : 0) | (Input::GetKeyUp(KeyCode::Space) ? 4 : 0); });
    Input::InjectKeyTap(KeyCode::Space);
    te.step(3);
    EXPECT_EQ(p->samples, (std::vector<int>{1, 4, 0}));
    EXPECT_EQ(Input::pendingInjectedEvents(), 0);
}

TEST_F(InputFixture, PressAndReleaseInOneFrame_showBothEdges) {
    auto* p = probe([] {
        return (Input::GetKeyDown(KeyCode::K) ? 1 : 0) | (Input::GetKey(KeyCode::K) ? 2 : 0) |
               (Input::GetKeyUp(KeyCode::K) ? 4 : 0);
    });
    Input::InjectKeyDown(KeyCode::K);
    Input::InjectKeyUp(KeyCode::K);
    te.step(2);
    // 5 is 1 + 4: both edges show, but the held bit is missing because the key is already up when
    // Update reads it.
    EXPECT_EQ(p->samples, (std::vector<int>{5, 0}));
}

// Opposite keys sum to 0, while two keys for the same direction still give 1, not 2.
TEST_F(InputFixture, AxisRaw_fromKeys_table) {
    struct Case {
        const char* what;
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, 0, 0},
        {"right arrow", {KeyCode::RightArrow}, 1, 0},
        {"A", {KeyCode::A}, -1, 0},
        {"left arrow and D cancel", {KeyCode::LeftArrow, KeyCode::D}, 0, 0},
        {"right arrow and D do not add", {KeyCode::RightArrow, KeyCode::D}, 1, 0},
        {"W", {KeyCode::W}, 0, 1},
        {"down arrow and D", {KeyCode::DownArrow, KeyCode::D}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (KeyCode k : c.held) Input::InjectKeyDown(k);
        te.step();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        // Lifts the keys and steps once more, so that one row's keys do not leak into the next.
        for (KeyCode k : c.held) Input::InjectKeyUp(k);
        te.step();
    }
}

TEST_F(InputFixture, Axis_smoothsKeysOverAThirdOfASecond_andSnapsOnReversal) {
    Input::InjectKeyDown(KeyCode::RightArrow);
    te.step();
    float first = Input::GetAxis("Horizontal");
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.2f);
    // A full swing takes a third of a second, so 0.4 s would carry the value past 1; the exact 1.0
    // shows that it stops there.
    te.advance(0.4);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // Release and opposite press arrive in the same frame, with the axis still at 1. Moving on
    // from there at the smoothed rate would leave it positive, so a small negative value shows
    // that it restarted from zero.
    Input::InjectKeyUp(KeyCode::RightArrow);
    Input::InjectKeyDown(KeyCode::LeftArrow);
    te.step();
    float reversed = Input::GetAxis("Horizontal");
    EXPECT_LT(reversed, 0.0f);  // not passing slowly through the positive side
    EXPECT_GT(reversed, -0.2f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST_F(InputFixture, Axis_stickWithDeadZone_andVirtualAxis_strongestWins) {
    Input::InjectGamepadConnected(0, true);
    // 0.1 is small enough to count as a centred stick, so Horizontal reads exactly 0 although the
    // pad reports a value.
    Input::InjectGamepadAxis(0, GamepadAxis::LeftX, 0.1f);   // inside the dead zone
    Input::InjectGamepadAxis(0, GamepadAxis::LeftY, -1.0f);  // pads report up as negative
    te.step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    // Takes effect without a step, unlike the injected events. The stick gives 0 here, so -0.6
    // wins by size, whatever its sign.
    Input::SetVirtualAxis("Horizontal", -0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.6f);
    // LeftY was left at -1, so only the disconnect can bring Vertical back to 0.
    Input::InjectGamepadConnected(0, false);
    te.step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputFixture, NamedButton_fromKeyPadOrVirtual) {
    Input::SetButtonBinding("Punch", {KeyCode::J}, {GamepadButton::X});
    Input::InjectKeyTap(KeyCode::J);
    te.step();
    EXPECT_TRUE(Input::GetButtonDown("Punch"));
    te.step(2);
    EXPECT_FALSE(Input::GetButton("Punch"));

    // The connection is queued ahead of the button, and one step applies both.
    Input::InjectGamepadConnected(0, true);
    Input::InjectGamepadButton(0, GamepadButton::X, true);
    te.step();
    EXPECT_TRUE(Input::GetButtonDown("Punch"));
    EXPECT_FALSE(Input::GetButton("Kick"));
    Input::InjectGamepadButton(0, GamepadButton::X, false);
    te.step();
    EXPECT_TRUE(Input::GetButtonUp("Punch"));

    // A virtual button changes at once, so its down edge is readable before any step. The step
    // then ends the edge and leaves the button held.
    Input::SetVirtualButton("Kick", true);
    EXPECT_TRUE(Input::GetButtonDown("Kick"));
    te.step();
    EXPECT_TRUE(Input::GetButton("Kick"));
    EXPECT_FALSE(Input::GetButtonDown("Kick"));

    // A new binding replaces the old one instead of adding to it, so J no longer works Punch.
    Input::SetButtonBinding("Punch", {KeyCode::P});
    Input::InjectKeyDown(KeyCode::J);
    te.step();
    EXPECT_FALSE(Input::GetButton("Punch"));
    // A name that was never bound reads as not pressed.
    EXPECT_FALSE(Input::GetButton("NoSuchButton"));
}

TEST_F(InputFixture, Touch_phasesAcrossFrames_andMouseFollowsFirstFinger) {
    // Gives -1 unless exactly one touch is present, so the last sample can show that the touch is
    // gone.
    auto phaseOf = [] { return Input::touchCount() == 1 ? static_cast<int>(Input::GetTouch(0).phase) : -1; };
    std::vector<int> phases;
    Input::InjectTouch(3, TouchPhase::Began, {100, 200});
    te.step();
    phases.push_back(phaseOf());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::mouseFollowsTouch());
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
    // No event is sent for this frame: a finger that is down but silent turns from Began to
    // Stationary.
    te.step();
    phases.push_back(phaseOf());
    Input::InjectTouch(3, TouchPhase::Moved, {130, 190});
    te.step();
    phases.push_back(phaseOf());
    // The change since the last position: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -10}));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Input::InjectTouch(3, TouchPhase::Ended, {130, 190});
    te.step();
    phases.push_back(phaseOf());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch stays listed for the one frame that reports Ended; this step removes it.
    te.step();
    phases.push_back(phaseOf());
    using P = TouchPhase;
    EXPECT_EQ(phases, (std::vector<int>{int(P::Began), int(P::Stationary), int(P::Moved), int(P::Ended), -1}));
    EXPECT_FALSE(Input::mouseFollowsTouch());
}

// A touch has one phase per frame, so when both events arrive together the Ended is held back a
// frame. Otherwise a reader waiting for Began would miss the tap. Keys differ: they can show both
// edges in the same frame.
TEST_F(InputFixture, TouchLiftedInTheFrameItLanded_stillBeginsThenEnds) {
    Input::InjectTouch(0, TouchPhase::Began, {10, 10});
    Input::InjectTouch(0, TouchPhase::Ended, {10, 10});
    te.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    te.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    te.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, ReleaseAll_liftsEverythingHeld) {
    Input::InjectKeyDown(KeyCode::W);
    Input::InjectTouch(1, TouchPhase::Began, {5, 5});
    Input::SetVirtualAxis("Horizontal", 1.0f);
    te.step();
    // Works at once, without a step: W is no longer held and its up edge is readable right away.
    te.engine().GetSystem<InputSystem>()->ReleaseAll();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    // W drives only Vertical, so a zero here shows that the virtual axis was cleared too.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    te.step();  // the finger landed this frame, so it reads Canceled in the next
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
