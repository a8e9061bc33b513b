/*
 * Copies the stored quality and sound values into Singleton_Cls, then opens the main menu after a
 * pause. This has to run before level selection, whose Start writes the singleton back to the
 * preferences and would otherwise overwrite the player's choices with the zero defaults.
 */
#include "menus/Splash_To_Main_Script.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "menus/Singleton_Cls.h"

namespace menus {

void Splash_To_Main_Script::Start() {
    const int quality = engine::PlayerPrefs::GetInt("Quality_Integer");
    engine::Debug::Log(std::to_string(quality));
    Singleton_Cls& settings = Singleton_Cls::Instance();
    settings.quality_Integer = quality;
    settings.Sound_Mode = engine::PlayerPrefs::GetInt("Sound_Value");
    engine::Debug::Log("Quality Integer = " + std::to_string(settings.quality_Integer));
    engine::Debug::Log("Sound Value = " + std::to_string(settings.Sound_Mode));
    StartCoroutine(ToMainMenu(), "ToMainMenu");
}

engine::Routine Splash_To_Main_Script::ToMainMenu() {
    co_await engine::WaitForSeconds{3.0f};
    engine::SceneManager::LoadScene("Main_Menu_Scene");
}

}  // namespace menus
