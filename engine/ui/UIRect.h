// Where a screen object sits: a rectangle placed relative to its parent's rectangle by anchors
// (0..1 fractions of the parent), a pivot, a size delta and an anchored position, in the
// canvas's reference units with y UP (anchor (0,0) is the parent's bottom-left corner).
// The object's transform supplies the local scale (x, y); its position and rotation are unused.
// The root canvas fills the screen; `screenRect()` gives the result in drawable pixels, top-left
// origin, as the draw list and pointers use.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

class UIRect : public Cloneable<UIRect, Component> {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    // Offset of the pivot from the anchor reference point (the anchors' point under the pivot).
    Vector2 anchoredPosition{0.0f, 0.0f};
    // Other than None, anchors, size and position are ignored: the rectangle is the screen's safe
    // area less the banner bands (Screen::LayoutInsets), so what is anchored inside avoids
    // cut-outs and ads, or the whole drawable area (a backdrop under a safe area).
    enum class ScreenFill { None, SafeArea, Whole };
    ScreenFill screenFill = ScreenFill::None;

    // Fixed-size rectangle at a point of the parent (anchorMin == anchorMax == anchor).
    void SetAnchored(Vector2 anchor, Vector2 size, Vector2 position = {0, 0});
    // Stretched between two anchors with pixel insets (left, bottom) and (right, top).
    void SetStretched(Vector2 minAnchor = {0, 0}, Vector2 maxAnchor = {1, 1}, Vector2 insetMin = {0, 0},
                      Vector2 insetMax = {0, 0});

    // The rectangle in its own space, relative to the pivot (x, y is the bottom-left corner).
    Rect rect() const;
    Vector2 size() const;
    // Changes sizeDelta so that the size becomes `size` under the current anchors.
    void SetSize(Vector2 size);
    // The pivot's position relative to the parent's pivot, in the parent's units.
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 position);
    Vector2 localScale() const;
    void SetLocalScale(Vector2 scale);

    // Drawable pixels, origin top-left, y down.
    Rect screenRect() const;
};

}  // namespace engine
