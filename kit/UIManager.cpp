// Screens by object name under the user interface; showing one fades it in with the fader.
#include "kit/UIManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace kit {

void UIManager::Awake() {
    // The object has to outlive scene loads because the screens added to it are kept for later
    // scenes. A fader assigned beforehand is kept; the child search runs only when there is none.
    engine::DontDestroyOnLoad(&gameObject());
    if (!fader) fader = GetComponentInChildren<UIFader>(true);
}

void UIManager::AddMenu(engine::GameObject* screen) {
    // A null screen is ignored, so callers need not test what they pass.
    if (!screen) return;
    screen->SetActive(false);
    menuList.emplace_back(screen);
}

engine::GameObject* UIManager::FindMenu(const std::string& name) const {
    // Null entries are skipped, and when two screens share a name the one added first wins.
    for (const auto& menu : menuList)
        if (menu && menu->name == name) return menu.get();
    return nullptr;
}

void UIManager::ShowMenu(const std::string& name) {
    engine::GameObject* menu = FindMenu(name);
    if (!menu) {
        engine::Debug::Log("no menu found with name: " + name);
        return;
    }
    // The lookup comes before this call, so a wrong name returns while the current screen is still
    // showing.
    CloseAllMenus();
    menu->SetActive(true);
    Fade(UIFadeType::FadeIn, kShowFadeDuration, kShowFadeDelay);
}

void UIManager::CloseAllMenus() {
    for (const auto& menu : menuList)
        if (menu) menu->SetActive(false);
}

void UIManager::Fade(UIFadeType type, float duration, float delay) {
    if (fader) fader->Fade(type, duration, delay);
}

}  // namespace kit
