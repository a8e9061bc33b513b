// The camera switch toggles between the main camera and the alternative one.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "game/ChangeCamera.h"

namespace {

using engine::GameObject;

// Toggles three times between a tagged main camera and an untagged, initially hidden one, checking
// after each frame that exactly one of the two objects is active. The switch is given just the
// second camera and must find the main one itself during its first frame, which also publishes the
// static instance and logs the camera's name.
TEST(CameraSwitch, ChangeCamera_cameraAlternate_togglesAndTwiceGoesBackToTheMainCamera) {
    engine::testing::TestEngine te;
    GameObject* main = GameObject::Create("GameCamera");
    main->tag = "MainCamera";
    auto* mainCamera = main->AddComponent<engine::Camera>();
    GameObject* other = GameObject::Create("SideCamera");
    other->AddComponent<engine::Camera>();
    other->SetActive(false);
    auto* change = GameObject::Create("CameraSwitch")->AddComponent<game::ChangeCamera>();
    change->camera2 = other;
    te.step(1);
    EXPECT_EQ(game::ChangeCamera::instance.get(), change);
    EXPECT_EQ(change->camera.get(), main);
    EXPECT_TRUE(engine::Debug::Contains("cameraGameCamera"));

    struct Step {
        int index;
        bool mainShown, otherShown;
    };
    // The index goes 1, 0, 1; the third step shows that the switch still works after a full round
    // trip.
    for (const Step& s : {Step{1, false, true}, Step{0, true, false}, Step{1, false, true}}) {
        change->cameraAlternate();
        te.step(1);
        EXPECT_EQ(change->index, s.index);
        EXPECT_EQ(main->activeSelf(), s.mainShown);
        EXPECT_EQ(other->activeSelf(), s.otherShown);
        // The side camera does not carry the MainCamera tag, so while it is shown there is no main
        // camera at all.
        EXPECT_EQ(engine::Camera::main(), s.mainShown ? mainCamera : nullptr);
    }
}

}  // namespace
