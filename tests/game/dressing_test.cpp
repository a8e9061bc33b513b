// The arena's dressing components and the frame-rate monitor: rope variants by the stored load
// counter, the crowd sheet's frame cycle, the light switch, and the monitor's bands and reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "game/Animate_Crowd.h"
#include "game/FPSReader.h"
#include "game/lightEnabler.h"
#include "game/randomrope.h"
#include "services/ServiceJournal.h"

namespace {

using engine::GameObject;

// The switch raises the stored counter by one and picks the variant from the new value, so each
// pass stores n - 1 first. For n = 3 the key holds 2, reads back as 3, and expected[2] = 1 means
// the second rope set shows and the first is hidden.
TEST(Dressing, randomrope_counterValuesOneToSeven_showVariantsOneZeroOneZeroZeroZeroOne) {
    engine::testing::TestEngine te;
    const int expected[] = {1, 0, 1, 0, 0, 0, 1};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("rand " + std::to_string(n));
        engine::PlayerPrefs::SetInt("rand", n - 1);
        GameObject* first = GameObject::Create("Ropes A");
        GameObject* second = GameObject::Create("Ropes B");
        {
            // The component wakes when this scope closes, so the rope list has to be filled inside
            // it.
            engine::ConstructionScope scope;
            auto* rope = GameObject::Create("Rope Switch")->AddComponent<game::randomrope>();
            rope->a = {first, second};
        }
        te.step(1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("rand"), n);
        EXPECT_EQ(second->activeSelf(), expected[n - 1] == 1);
        EXPECT_EQ(first->activeSelf(), expected[n - 1] == 0);
    }
}

// The test records each change of the texture offset instead of counting frames. It therefore
// depends neither on the start delay nor on how long a picture is held.
TEST(Dressing, Animate_Crowd_stepsThroughTheEightFramesOfTheSheetAndWraps) {
    engine::testing::TestEngine te;
    engine::MeshRenderer* crowd = nullptr;
    {
        engine::ConstructionScope scope;
        GameObject* go = GameObject::Create("Crowd");
        crowd = go->AddComponent<engine::MeshRenderer>();
        go->AddComponent<game::Animate_Crowd>()->Rend = crowd;
    }
    te.step(1);
    auto* animate = crowd->GetComponent<game::Animate_Crowd>();
    EXPECT_GE(animate->StartDelay, 0.1f);
    EXPECT_LE(animate->StartDelay, 0.75f);
    // The sheet has two columns, 0.5 wide, and four rows, 0.25 high. The column advances first:
    // {0.5, 0} is followed by {0, 0.25}. The ninth entry repeats the first and so proves the wrap.
    const engine::Vector2 cycle[] = {{0, 0},       {0.5f, 0},  {0, 0.25f},    {0.5f, 0.25f}, {0, 0.5f},
                                     {0.5f, 0.5f}, {0, 0.75f}, {0.5f, 0.75f}, {0, 0}};
    // The offsets the crowd shows, in order, over a little more than one cycle.
    std::vector<engine::Vector2> shown;
    for (int frame = 0; frame < 120; ++frame) {
        te.step(1);
        engine::Vector2 now = crowd->material->mainTextureOffset;
        // An offset held over several frames is stored once. The emptiness check comes first
        // because back() needs an element.
        if (shown.empty() || now.x != shown.back().x || now.y != shown.back().y) shown.push_back(now);
    }
    // Stops the test here if too few offsets were seen, since the loop below indexes shown by the
    // length of cycle.
    ASSERT_GE(shown.size(), std::size(cycle));
    for (std::size_t i = 0; i < std::size(cycle); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(shown[i].x, cycle[i].x);
        EXPECT_FLOAT_EQ(shown[i].y, cycle[i].y);
    }
}

TEST(Dressing, lightEnabler_eachEntryOfThePlayer_togglesTheLightSharedByAllSwitches) {
    engine::testing::TestEngine te;
    te.engine().AddSystem<engine::PhysicsSystem>();
    // The flag belongs to the class, not to one switch, so it keeps its value between tests and
    // must start out matching the dark lamp.
    game::lightEnabler::lightAlter = false;
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->SetActive(false);
    GameObject* zone = GameObject::Create("Switch");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    // As a trigger the box reports the walker without stopping it. With its centre at height 1 and
    // a height of 2 it stands on the ground, and it spans x from -0.5 to 0.5.
    box->isTrigger = true;
    box->size = {1, 2, 1};
    box->center = {0, 1, 0};
    zone->AddComponent<game::lightEnabler>()->light = lamp;
    GameObject* walker = GameObject::Create("Fighter");
    walker->tag = "Player";
    walker->transform().SetPosition({-3, 0, 0});
    walker->AddComponent<engine::CapsuleCollider>()->center = {0, 0.9f, 0};
    auto* body = walker->AddComponent<engine::Rigidbody>();
    // There is no floor in this scene, so gravity would pull the walker down and away from the
    // switch.
    body->useGravity = false;
    // Walks through the switch one way, then back.
    for (bool on : {true, false}) {
        // At 10 units per second for 0.6 s the walker covers 6 units, from x = -3 to about 3, and
        // then returns. Each crossing both enters and leaves the box, so a toggle on leaving as
        // well would undo the first and fail the checks.
        body->SetVelocity({on ? 10.0f : -10.0f, 0, 0});
        te.advance(0.6);
        EXPECT_EQ(lamp->activeSelf(), on);
        EXPECT_EQ(game::lightEnabler::lightAlter, on);
    }
}

TEST(FrameRateMonitor, BandName_isTheFiveWideBandOrAboveAHundred) {
    struct Case {
        int fps;
        const char* band;
    };
    // The cases sit on the band edges: 55 closes one band and 56 opens the next, 100 is still in a
    // numbered band and 101 is not. Zero has no band and gives an empty name.
    for (Case c : {Case{55, "FPS (51-55)"}, Case{100, "FPS (96-100)"}, Case{101, "FPS (100>>)"}, Case{1, "FPS (1-5)"},
                   Case{56, "FPS (56-60)"}, Case{0, ""}}) {
        SCOPED_TRACE(c.fps);
        EXPECT_EQ(game::FPSReader::BandName(c.fps), c.band);
    }
}

TEST(FrameRateMonitor, FPSReader_reportsTheBandOfItsTenSecondAverageToAnalytics) {
    // Steps of a sixtieth of a second put the rate at the top of the 56-60 band, so an average
    // slightly under 60 still gets the same name.
    engine::testing::TestEngine te(1.0 / 60.0);
    services::ServiceJournal::Clear();
    GameObject::Create("FPS")->AddComponent<game::FPSReader>();
    // Covers the ten seconds of sampling with a second and a half to spare for start-up and the
    // report.
    te.advance(11.5);
    EXPECT_TRUE(engine::Debug::Contains("FPS (56-60)"));
    auto flurry = services::ServiceJournal::EntriesOf("flurry");
    ASSERT_FALSE(flurry.empty());
    EXPECT_EQ(flurry.back().args.dump().find("FPS (56-60)") != std::string::npos, true);
}

TEST(FrameRateMonitor, FPSReader_belowOne_reportsNothing) {
    engine::testing::TestEngine te;
    services::ServiceJournal::Clear();
    // Report is called on the class, so no monitor has to run. The journal was cleared before, so
    // any entry found below would come from this call.
    game::FPSReader::Report(0);
    EXPECT_TRUE(engine::Debug::Contains("Garbage Values"));
    EXPECT_TRUE(services::ServiceJournal::EntriesOf("flurry").empty());
}

TEST(FrameRateMonitor, FPSReader_aSecondMonitor_destroysItselfAndTheFirstKeepsSampling) {
    engine::testing::TestEngine te;
    auto* first = GameObject::Create("FPS")->AddComponent<game::FPSReader>();
    // The reference turns empty once its object is destroyed, which makes the check after the
    // steps possible. A plain pointer would be left dangling.
    engine::Ref<GameObject> second = GameObject::Create("FPS Again");
    second->AddComponent<game::FPSReader>();
    te.step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(game::FPSReader::_Instance.get(), first);
    te.advance(2.1);
    // The count must keep rising after the second monitor has gone, which shows that its removal
    // did not stop the first one.
    EXPECT_GE(first->SecCount, 3);
}

}  // namespace
