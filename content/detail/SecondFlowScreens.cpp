/*
 * Composes the ScreenKit builders into a background, a stripe and a title, whose names start with
 * the canvas name, and makes the sound holder as a separate object without a parent.
 */
#include "content/detail/SecondFlowScreens.h"

#include "content/detail/ScreenKit.h"
#include "engine/ui/Image.h"
#include "menus/MenuAudio.h"

namespace content::screens {

engine::GameObject* MakeScriptHolder() {
    engine::GameObject* holder = engine::GameObject::Create("Script_Holder");
    holder->AddComponent<menus::MenuAudio>();
    return holder;
}

engine::GameObject* MakeSecondFlowCanvas(const std::string& name, const std::string& title) {
    engine::GameObject* canvas = MakeCanvas(name);
    MakeFullPanel(canvas, name + "Background", engine::Color{0.05f, 0.09f, 0.14f, 1});
    // The stripe is 1280 wide and spans y 535 to 665; the title shares its centre.
    MakePanel(canvas, name + "Stripe", {640, 600}, {1280, 130}, engine::Color{0.1f, 0.2f, 0.32f, 1});
    MakeLabel(canvas, name + "Title", title, 60, {640, 600}, {1200, 100}, engine::TextAnchor::MiddleCenter, kGold)
        ->fontStyle = engine::FontStyle::Bold;
    return canvas;
}

}  // namespace content::screens
