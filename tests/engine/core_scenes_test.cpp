// Scene loads at the end of the frame, survivors across loads, additive scenes.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {
// Checks when scene loads take effect and which objects live through them. The fixture registers
// three scenes, each of which creates one object with its own name, so a test can tell what is
// loaded by looking objects up by name. Loads are requested through SceneManager, and a step of
// the engine then carries them out.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The position in this list is the build index: First is 0, Second 1 and Overlay 2.
        SceneManager::SetBuildList({
            {"First", [] { GameObject::Create("first-object"); }},
            {"Second", [] { GameObject::Create("second-object"); }},
            {"Overlay", [] { GameObject::Create("overlay-object"); }},
        });
    }
    engine::testing::TestEngine t;
};

// Kept outside the component because the load destroys the loader before the test can ask it.
bool oldSceneSeenAfterLoadCall = false;

// Looks for the old scene's object straight after asking for the load, which shows that the call
// itself replaces nothing.
class LoadsOnUpdate : public MonoBehaviour {
public:
    void Update() override {
        SceneManager::LoadScene("Second");
        oldSceneSeenAfterLoadCall = GameObject::Find("first-object") != nullptr;
    }
};
}  // namespace

TEST_F(Scenes, loadReplacesSceneAtEndOfFrameKeepingSurvivors) {
    t.loadScene("First");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    Ref<GameObject> doomed(GameObject::Find("first-object"));
    auto* keeper = GameObject::Create("keeper");
    auto* keeperChild = GameObject::Create("keeper-child", keeper);
    // Just the parent is marked; the child has to survive through it.
    DontDestroyOnLoad(keeper);
    Ref<LoadsOnUpdate> loaderRef(GameObject::Create("loader")->AddComponent<LoadsOnUpdate>());
    t.step(1);
    EXPECT_TRUE(oldSceneSeenAfterLoadCall);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(loaderRef);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper-child"), keeperChild);
    // A kept object belongs to no loaded scene, which reads as -1.
    EXPECT_EQ(keeper->scene(), -1);
    EXPECT_NE(GameObject::Find("second-object"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
}

TEST_F(Scenes, additiveLoadAndUnload) {
    t.loadScene("First");
    SceneManager::LoadScene(2, LoadSceneMode::Additive);
    t.step(1);
    EXPECT_NE(GameObject::Find("overlay-object"), nullptr);
    EXPECT_NE(GameObject::Find("first-object"), nullptr);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_EQ(GameObject::Find("overlay-object")->scene(), 2);
    SceneManager::UnloadScene(2);
    t.step(1);
    EXPECT_EQ(GameObject::Find("overlay-object"), nullptr);
    EXPECT_NE(GameObject::Find("first-object"), nullptr);
}

TEST_F(Scenes, unknownSceneIsLoggedAndIgnored) {
    t.loadScene("First");
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(42);
    // The frame runs so that a load queued by mistake would take effect and change the active
    // scene.
    t.step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_TRUE(Debug::ContainsSubstring("'Nowhere' couldn't be loaded"));
    EXPECT_TRUE(Debug::ContainsSubstring("build index 42"));
}
