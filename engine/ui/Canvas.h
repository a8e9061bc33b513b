// The root of a screen: everything under it is laid out in reference units and drawn over the
// 3D view. The canvas fills the drawable area and scales the reference resolution to it: either
// blending between matching the width (0) and the height (1) on a log scale, or so that the whole
// reference rectangle fits inside the screen's safe area (FitSafeArea), which keeps a layout made
// for the reference whole and unclipped from 4:3 to 21:9. Root canvases draw in `sortingOrder`, then
// in creation order; a canvas under another canvas is laid out as a plain rectangle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIValue.h"

namespace engine {

class Canvas : public Cloneable<Canvas, Behaviour> {
public:
    enum class ScaleMode { MatchWidthOrHeight, FitSafeArea };
    Vector2 referenceResolution{1280.0f, 720.0f};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    UIValue<int> sortingOrder{0};

    // Drawable pixels per reference unit at the current screen size.
    float scaleFactor() const;
    // The canvas this object is the root of, or that roots its hierarchy; null when none.
    static Canvas* RootOf(const GameObject& go);
};

}  // namespace engine
