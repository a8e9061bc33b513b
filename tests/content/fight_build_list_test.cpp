// The build list: every scene the game loads by name or index sits where the game expects it.
#include <gtest/gtest.h>

#include "content/BuildList.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

namespace {

// Builds the scene list on a fresh engine and checks it both ways, index to name and name to
// index. A row's position in the array is the index it stands for, so "Startup" must be 1 and
// "Main_Menu_myown" 4, and inserting or swapping a scene fails at the rows that moved.
TEST(BuildList, InstallBuildList_namesEverySceneAtItsIndex) {
    engine::testing::TestEngine te;
    content::InstallBuildList();
    const char* expected[] = {"Consent",
                              "Startup",
                              "HouseGif",
                              "HouseFullScreen",
                              "Main_Menu_myown",
                              "Character_Selection",
                              "Game_myown",
                              "Splash",
                              "Main_Menu_Scene",
                              "Mode_Selection_Scene",
                              "Level_Selection_Scene",
                              "Free_Mode_Selection",
                              "velimGame",
                              "Training",
                              "Showcase"};
    // The sizes must match before the loop asks for each index, and a scene added without a row
    // fails here.
    ASSERT_EQ(engine::SceneManager::sceneCountInBuildSettings(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(engine::SceneManager::NameOf(i), expected[i]);
        EXPECT_EQ(engine::SceneManager::BuildIndexOf(expected[i]), i);
    }
}

}  // namespace
