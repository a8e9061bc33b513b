/*
 * Converts between the stored anchors, pivot, size delta and offset and the sizes and positions
 * callers ask for. Sizes and positions are worked out through the layout helpers on each call and
 * nothing is cached here, so a changed field shows at the next read.
 */
#include "engine/ui/UIRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/UILayout.h"

namespace engine {

namespace {
// The parent's local rectangle (or the screen's, for a root canvas or an object outside any).
Rect parentLocal(const GameObject& go) {
    if (GameObject* p = go.parentObject()) return detail::frameOf(*p).local;
    return detail::canvasFrame(go).local;
}
}  // namespace

void UIRect::SetAnchored(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void UIRect::SetStretched(Vector2 minAnchor, Vector2 maxAnchor, Vector2 insetMin, Vector2 insetMax) {
    anchorMin = minAnchor;
    anchorMax = maxAnchor;
    // Insets shrink the rect from each side; the pivot's offset follows the asymmetry.
    sizeDelta = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
    // Insets of 10 and 30 with a centred pivot give a size delta of -40 and an offset of 10 - 0.5
    // * 40 = -10.
    anchoredPosition = {insetMin.x - pivot.x * (insetMin.x + insetMax.x),
                        insetMin.y - pivot.y * (insetMin.y + insetMax.y)};
}

Rect UIRect::rect() const { return detail::frameOf(gameObject()).local; }

Vector2 UIRect::size() const {
    Rect r = rect();
    return {r.width, r.height};
}

void UIRect::SetSize(Vector2 target) {
    Rect p = parentLocal(gameObject());
    // The anchor span already supplies part of the size: stretched over a 200-wide parent, a
    // target of 150 stores -50.
    sizeDelta = {target.x - (anchorMax.x - anchorMin.x) * p.width, target.y - (anchorMax.y - anchorMin.y) * p.height};
}

Vector2 UIRect::localPosition() const { return detail::pivotInParent(parentLocal(gameObject()), *this); }

// Moving by the difference leaves the anchors alone: going from 30 to 50 adds 20 to
// anchoredPosition.
void UIRect::SetLocalPosition(Vector2 position) { anchoredPosition += position - localPosition(); }

Vector2 UIRect::localScale() const {
    Vector3 s = transform().localScale();
    return {s.x, s.y};
}

void UIRect::SetLocalScale(Vector2 scale) { transform().SetLocalScale({scale.x, scale.y, transform().localScale().z}); }

Rect UIRect::screenRect() const { return detail::toScreenRect(detail::frameOf(gameObject())); }

}  // namespace engine
