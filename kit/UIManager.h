// The screen manager of the user interface (resource "UI"): shows one screen by name (hiding the
// others) and fades it in, hides all screens, and owns the screen fader. Its object survives scene
// loads, so screens and the HUD under it carry over from round to round.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "kit/UIFader.h"

namespace kit {

class UIManager : public engine::Cloneable<UIManager, engine::MonoBehaviour> {
public:
    static constexpr float kShowFadeDuration = 1.0f;
    static constexpr float kShowFadeDelay = 0.3f;

    // The screens, known by their object names.
    std::vector<engine::Ref<engine::GameObject>> menuList;
    engine::Ref<UIFader> fader;

    // Adds a screen (its object name is the screen name); hidden until shown.
    void AddMenu(engine::GameObject* screen);
    // Hides every screen, shows the one named and fades it in over 1 s after 0.3 s. An unknown
    // name logs "no menu found with name: <name>" and leaves every screen as it was.
    void ShowMenu(const std::string& name);
    void CloseAllMenus();
    // Fades with the fader; nothing when there is none.
    void Fade(UIFadeType type, float duration, float delay);
    // The screen of that name, or null.
    engine::GameObject* FindMenu(const std::string& name) const;

    void Awake() override;
};

}  // namespace kit
