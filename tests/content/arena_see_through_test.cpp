// The near corner posts of the real fight scene: the follow camera passing close to one fades
// that post (and only that one) to a ghost, and the post comes back solid when the camera moves
// away again.
#include <gtest/gtest.h>

#include <vector>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/SeeThroughFade.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "game/CameraFollow.h"

namespace {

using content::SeeThroughFade;
using engine::GameObject;

// Every mesh of a post has the post's alpha; -1 when the meshes disagree.
float alphaOf(const SeeThroughFade& post) {
    float alpha = -2.0f;
    for (engine::MeshRenderer* r : post.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const float a = r->material->color.a;
        if (alpha == -2.0f) alpha = a;
        if (a != alpha || r->material->transparent != (a < 1.0f)) return -1.0f;
    }
    return alpha;
}

TEST(ArenaSeeThrough, cameraCloseToANearPost_fadesThatPost_andItComesBackWhenTheCameraMovesAway) {
    engine::Input::Reset();
    engine::testing::TestEngine te;
    content::AddGameSystems(te.engine());
    content::InstallBuildList();
    te.loadScene("Game_myown");
    te.step(2);

    SeeThroughFade* plusX = nullptr;
    SeeThroughFade* minusX = nullptr;
    for (SeeThroughFade* post : engine::FindObjectsOfType<SeeThroughFade>())
        (post->transform().position().x > 0 ? plusX : minusX) = post;
    ASSERT_NE(plusX, nullptr);
    ASSERT_NE(minusX, nullptr);
    EXPECT_EQ(alphaOf(*plusX), 1.0f) << "solid at the start, the camera on the fighter near the middle";
    EXPECT_EQ(alphaOf(*minusX), 1.0f);

    // The camera follows a marker instead of the fighter, so the test decides where it goes.
    auto* follow = engine::Camera::main()->GetComponent<game::CameraFollow>();
    ASSERT_NE(follow, nullptr);
    GameObject* marker = GameObject::Create("Camera Marker");
    follow->target = &marker->transform();

    struct Leg {
        float markerX;
        float plusAlpha, minusAlpha;
    };
    const Leg legs[] = {
        {6.0f, SeeThroughFade::kGhostAlpha, 1.0f},   // towards +x: the post at +x fades
        {0.0f, 1.0f, 1.0f},                          // back to the middle: solid again
        {-6.0f, 1.0f, SeeThroughFade::kGhostAlpha},  // towards -x: the other one
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.markerX);
        marker->transform().SetPosition({leg.markerX, 0, 0});
        te.advance(2.5);
        EXPECT_NEAR(alphaOf(*plusX), leg.plusAlpha, 1e-4f);
        EXPECT_NEAR(alphaOf(*minusX), leg.minusAlpha, 1e-4f);
    }
    engine::Input::Reset();
}

}  // namespace
