// The camera shake moves the camera only between the last placement of the frame and the end of
// its drawing: a follow camera placing it in Update never sees the offset, and the shake dies out.
#include "kit/CamShake.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"

namespace {

// Stands in for a follow camera: pins the camera in Update and records where it found it.
struct Pinner : engine::MonoBehaviour {
    engine::Vector3 seenInUpdate;
    void Update() override {
        seenInUpdate = transform().position();
        transform().SetPosition({0, 2, 5});
    }
};

// Added after the shake, so its LateUpdate sees the shaken camera, as the renderer does.
struct LateProbe : engine::MonoBehaviour {
    engine::Vector3 seenLate;
    void LateUpdate() override { seenLate = transform().position(); }
};

TEST(CamShake, OffsetIsSeenByTheDrawOnly_andDiesOut) {
    engine::testing::TestEngine te;
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    auto* pinner = cam->AddComponent<Pinner>();
    auto* shake = cam->AddComponent<kit::CamShake>();
    auto* probe = cam->AddComponent<LateProbe>();
    te.step();

    shake->Shake(0.3f);
    bool moved = false;
    for (int frame = 0; frame < 10; ++frame) {
        te.step();
        EXPECT_EQ(pinner->seenInUpdate, engine::Vector3(0, 2, 5)) << "frame " << frame;
        EXPECT_EQ(cam->transform().position(), engine::Vector3(0, 2, 5)) << "frame " << frame;
        if ((probe->seenLate - engine::Vector3(0, 2, 5)).magnitude() > 0.01f) moved = true;
    }
    EXPECT_TRUE(moved);
    te.advance(shake->shakeDuration);
    EXPECT_FALSE(shake->isShaking());
    te.step();
    EXPECT_EQ(probe->seenLate, engine::Vector3(0, 2, 5));
}

}  // namespace
