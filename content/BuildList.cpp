// Scenes that later work fills in are empty placeholders under their final names and indices, so
// that every index the game relies on already means the right scene.
#include "content/BuildList.h"

#include "content/FightScene.h"
#include "content/ShowcaseScene.h"
#include "engine/core/SceneManager.h"

namespace content {

void InstallBuildList() {
    RegisterFightResources();
    auto placeholder = [] {};
    engine::SceneManager::SetBuildList({
        {"Consent", placeholder},                // 0
        {"Startup", placeholder},                // 1
        {"HouseGif", placeholder},               // 2
        {"HouseFullScreen", placeholder},        // 3
        {"Main_Menu_myown", placeholder},        // 4
        {"Character_Selection", placeholder},    // 5
        {kFightSceneName, BuildFightScene},      // 6
        {"Splash", placeholder},                 // 7
        {"Main_Menu_Scene", placeholder},        // 8
        {"Mode_Selection_Scene", placeholder},   // 9
        {"Level_Selection_Scene", placeholder},  // 10
        {"Free_Mode_Selection", placeholder},    // 11
        {"velimGame", placeholder},              // 12
        {"Showcase", BuildShowcaseScene},        // 13: the renderer's showcase
    });
}

}  // namespace content
