// The build list: every index the game relies on names its scene; each scene's builder lives in a
// file of its own.
#include "content/BuildList.h"

#include "content/AdRoutes.h"
#include "content/CharacterSelectionScene.h"
#include "content/ConsentScene.h"
#include "content/FightScene.h"
#include "content/FreeModeScene.h"
#include "content/HouseFullScreenScene.h"
#include "content/HouseGifScene.h"
#include "content/LevelSelectionScene.h"
#include "content/MainMenuScene.h"
#include "content/ModeSelectionScene.h"
#include "content/SecondMenuScene.h"
#include "content/ShowcaseScene.h"
#include "content/SplashScene.h"
#include "content/StartupScene.h"
#include "content/TimedLevelScene.h"
#include "content/TrainingScene.h"
#include "engine/core/SceneManager.h"

namespace content {

// The fight resources and the ad routes are set up before the list is handed over, so no builder
// can be reached through the list ahead of them. BuildCharacterSelectionScene calls
// RegisterFightResources too, so that function has to stand repeated calls.
void InstallBuildList() {
    RegisterFightResources();
    InstallAdRoutes();
    // An entry's position is its scene index, so inserting or removing one shifts all those after
    // it: without Splash (7), velimGame would move from 12 to 11. A new scene belongs at the end,
    // and the trailing numbers are only comments, kept in step by hand.
    engine::SceneManager::SetBuildList({
        {"Consent", BuildConsentScene},                         // 0
        {"Startup", BuildStartupScene},                         // 1
        {"HouseGif", BuildHouseGifScene},                       // 2
        {"HouseFullScreen", BuildHouseFullScreenScene},         // 3
        {"Main_Menu_myown", BuildMainMenuScene},                // 4
        {"Character_Selection", BuildCharacterSelectionScene},  // 5
        {kFightSceneName, BuildFightScene},                     // 6
        {"Splash", BuildSplashScene},                           // 7
        {"Main_Menu_Scene", BuildSecondMenuScene},              // 8
        {"Mode_Selection_Scene", BuildModeSelectionScene},      // 9
        {"Level_Selection_Scene", BuildLevelSelectionScene},    // 10
        {"Free_Mode_Selection", BuildFreeModeScene},            // 11
        {"velimGame", BuildTimedLevelScene},                    // 12
        {kTrainingSceneName, BuildTrainingScene},               // 13
        {"Showcase", BuildShowcaseScene},                       // 14: the renderer's showcase
    });
}

}  // namespace content
