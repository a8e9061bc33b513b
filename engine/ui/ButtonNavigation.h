// Keys and pads for a screen of buttons: the arrows, WASD, the d-pad or the left stick move a
// focus frame between the screen's visible buttons by where they sit, "Submit" (Return / pad A)
// presses the focused one and "Cancel" (Escape / pad B) presses the screen's back button. Put it
// on a root canvas; when several screens are up, only the top one (highest sorting order, then
// the newest) listens, so a dialog takes the keys from the screen under it.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {

class Button;
class Canvas;
class Image;

class ButtonNavigation : public Cloneable<ButtonNavigation, Behaviour> {
public:
    // Pressed by "Cancel"; none: Cancel does nothing here.
    Ref<Button> cancelButton;
    Color focusColor{1.0f, 0.84f, 0.2f, 1.0f};
    // How far the frame reaches past the focused button, in reference units.
    float focusMargin = 6.0f;

    ButtonNavigation();
    ButtonNavigation(const ButtonNavigation& o);
    ~ButtonNavigation() override;

    void Update() override;
    void OnDisable() override;

    Button* focused() const { return focused_.get(); }
    // Moves the focus to a button (or clears it with null).
    void Focus(Button* button);
    // True when this is the screen that hears the keys now.
    bool IsTopmost() const;

private:
    void move(float dx, float dy);
    void placeFrame();
    Canvas* canvas() const;

    Ref<Button> focused_;
    Ref<Image> frame_;
    float lastX_ = 0.0f;
    float lastY_ = 0.0f;
    std::uint64_t order_ = 0;
};

}  // namespace engine
