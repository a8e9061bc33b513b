// A value between `minValue` and `maxValue` shown by a fill rectangle and a handle, and set by
// pressing or dragging along it while interactable. Health bars use it with interactable off.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/core/HandlerList.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Slider : public Cloneable<Slider, Selectable> {
public:
    // Stretched from the left edge to the value (its anchorMax.x follows the value).
    Ref<UIRect> fillRect;
    // Anchored at the value.
    Ref<UIRect> handleRect;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    HandlerList<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); handlers run only when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;

    void OnEnable() override { UpdateVisuals(); }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    bool set(float v, bool notify);
    void UpdateVisuals();
    void setFromPointer(Vector2 position);

    float value_ = 0.0f;
};

}  // namespace engine
