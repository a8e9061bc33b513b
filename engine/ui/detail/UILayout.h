// Layout arithmetic shared by UIRect queries and the UI system's frame walk. A frame is an
// object's rectangle mapped to the screen: screen pixels with y UP at the bottom-left corner.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {
class GameObject;
class UIRect;
}  // namespace engine

namespace engine::detail {

struct UIFrame {
    Rect local;           // rectangle relative to the pivot, reference units
    Vector2 pivotScreen;  // pivot position, screen pixels, y up
    Vector2 scale{1, 1};  // reference units to pixels (canvas scale times local scales)
};

// The frame of a root canvas: the whole drawable area, scaled from the reference resolution.
UIFrame canvasFrame(const GameObject& canvasObject);
// The frame of a child placed by `r` (an object without a UIRect fills its parent).
UIFrame childFrame(const UIFrame& parent, const UIRect* r, Vector2 localScale);
// Placement of a rect inside a parent rect of the given local rectangle.
Rect layoutRect(const Rect& parentLocal, const UIRect& r);
Vector2 pivotInParent(const Rect& parentLocal, const UIRect& r);
// The frame of any object, walking up to its root canvas (or the screen without one).
UIFrame frameOf(const GameObject& go);
// Frame rectangle in screen pixels, top-left origin, y down.
Rect toScreenRect(const UIFrame& f);

}  // namespace engine::detail
