// A fighter's portrait button on a selection screen: it carries the fighter's blueprint, its HUD
// picture and a click sound, and shows a border in the default, hover or highlight colour. A
// click (pointer or code) clears every portrait's selection, selects this one, plays the sound,
// tells the listeners of `onPicked` (the screen takes the fighter and the picture) and logs
// "hud: " with the picture's name. Hovering shows the hover colour while not selected.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace kit {

class PortraitButton : public engine::MonoBehaviour, public engine::PointerHandler {
public:
    engine::BlueprintRef fighter = nullptr;
    std::shared_ptr<engine::Sprite> hudPortrait;
    std::string clickSound = "ButtonClick";
    engine::Color defaultColor{0.22f, 0.25f, 0.35f, 1.0f};
    engine::Color hoverColor{0.22f, 0.5f, 0.95f, 1.0f};
    engine::Color highlightColor{1.0f, 0.78f, 0.15f, 1.0f};
    bool selected = false;
    // The frame whose colour shows the state.
    engine::Ref<engine::Image> border;

    engine::UIEvent<engine::BlueprintRef, std::shared_ptr<engine::Sprite>> onPicked;

    void Start() override;
    void Click();
    void Deselect();

    void OnPointerClick(const engine::PointerEventData&) override { Click(); }
    void OnPointerEnter(const engine::PointerEventData&) override;
    void OnPointerExit(const engine::PointerEventData&) override;

private:
    void paint(const engine::Color& c);
};

}  // namespace kit
