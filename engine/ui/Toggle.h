// An on/off switch: a click flips `isOn`, shows or hides its check graphic and tells the handlers.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/core/HandlerList.h"

namespace engine {

class Toggle : public Cloneable<Toggle, Selectable> {
public:
    // Enabled while the toggle is on.
    Ref<Graphic> checkGraphic;
    HandlerList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override { UpdateVisuals(); }
    void OnPointerClick(const PointerEventData&) override;

private:
    void UpdateVisuals();
    bool isOn_ = true;
};

}  // namespace engine
