/*
 * Turns anchors, pivots and scales into frames, then frames into screen rectangles. A frame is
 * built from the top down: the canvas frame comes first, and each descendant's frame is derived
 * from its parent's through childFrame. Pivots are held in screen pixels with y up, while
 * rectangles stay in unscaled units around their pivot; only toScreenRect multiplies the two
 * together and flips y.
 */
#include "engine/ui/detail/UILayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace engine::detail {

namespace {
Vector2 mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Vector2 localScaleOf(const GameObject& go) {
    Vector3 s = go.transform().localScale();
    return {s.x, s.y};
}

struct Anchors {
    Vector2 min, max;
};
// Anchors are fractions of the parent, and the results are measured from the parent's pivot: with
// x -400 and width 800, an anchor of 0.25 gives -200.
Anchors anchorPoints(const Rect& parent, const UIRect& r) {
    Vector2 origin{parent.x, parent.y};
    Vector2 size{parent.width, parent.height};
    return {origin + mul(r.anchorMin, size), origin + mul(r.anchorMax, size)};
}
// The safe area or the whole screen in screen pixels (y up), in the rect's own units around its
// pivot.
UIFrame screenAreaFrame(const UIRect& r, Vector2 scale) {
    const SafeInsets in = r.screenFill == UIRect::ScreenFill::SafeArea ? Screen::LayoutInsets() : SafeInsets{};
    float x0 = static_cast<float>(in.left);
    // Keeps the area at least one pixel wide even when the insets meet or cross.
    float x1 = static_cast<float>(std::max(in.left + 1, Screen::width - in.right));
    float y0 = static_cast<float>(in.bottom);
    float y1 = static_cast<float>(std::max(in.bottom + 1, Screen::height - in.top));
    // Stands in for a zero scale in the divisions below; f.scale keeps the zero, so the screen
    // rectangle collapses onto the pivot.
    float sx = scale.x != 0 ? scale.x : 1.0f, sy = scale.y != 0 ? scale.y : 1.0f;
    UIFrame f;
    f.scale = scale;
    f.pivotScreen = {x0 + (x1 - x0) * r.pivot.x, y0 + (y1 - y0) * r.pivot.y};
    float w = (x1 - x0) / sx, h = (y1 - y0) / sy;
    f.local = {-r.pivot.x * w, -r.pivot.y * h, w, h};
    return f;
}
}  // namespace

UIFrame canvasFrame(const GameObject& canvasObject) {
    const Canvas* c = canvasObject.GetComponent<Canvas>();
    float s = c ? c->scaleFactor() : 1.0f;
    float w = static_cast<float>(Screen::width);
    float h = static_cast<float>(Screen::height);
    UIFrame f;
    f.local = {-w / s / 2, -h / s / 2, w / s, h / s};
    f.pivotScreen = {w / 2, h / 2};
    f.scale = {s, s};
    return f;
}

Rect layoutRect(const Rect& parentLocal, const UIRect& r) {
    Anchors a = anchorPoints(parentLocal, r);
    // sizeDelta is added to the anchor span: anchors 0 to 1 in an 800-wide parent with -20 give
    // 780.
    Vector2 size = (a.max - a.min) + r.sizeDelta;
    return {-r.pivot.x * size.x, -r.pivot.y * size.y, size.x, size.y};
}

Vector2 pivotInParent(const Rect& parentLocal, const UIRect& r) {
    Anchors a = anchorPoints(parentLocal, r);
    return a.min + mul(a.max - a.min, r.pivot) + r.anchoredPosition;
}

UIFrame childFrame(const UIFrame& parent, const UIRect* r, Vector2 localScale) {
    UIFrame f;
    f.scale = mul(parent.scale, localScale);
    // A screen-filling rect takes only the scale from its parent, not its position or size.
    if (r && r->screenFill != UIRect::ScreenFill::None) return screenAreaFrame(*r, f.scale);
    if (!r) {
        f.local = parent.local;
        f.pivotScreen = parent.pivotScreen;
        return f;
    }
    f.local = layoutRect(parent.local, *r);
    // The offset uses the parent's scale alone, so an object's own scale never moves its pivot.
    f.pivotScreen = parent.pivotScreen + mul(parent.scale, pivotInParent(parent.local, *r));
    return f;
}

UIFrame frameOf(const GameObject& go) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &go; g; g = g->parentObject()) chain.push_back(g);
    // Start at the top-most canvas of the chain; everything above it is outside the UI.
    size_t start = chain.size();
    // Has no early exit, so the last match, nearest the root, wins; nested canvases are then
    // placed as ordinary children.
    for (size_t i = 0; i < chain.size(); ++i)
        if (chain[i]->GetComponent<Canvas>()) start = i;
    UIFrame f;
    if (start == chain.size()) {
        f = canvasFrame(*chain.back());
        f = childFrame(f, chain.back()->GetComponent<UIRect>(), localScaleOf(*chain.back()));
        start = chain.size() - 1;
    } else {
        f = canvasFrame(*chain[start]);
    }
    for (size_t i = start; i-- > 0;) f = childFrame(f, chain[i]->GetComponent<UIRect>(), localScaleOf(*chain[i]));
    return f;
}

Rect toScreenRect(const UIFrame& f) {
    float x0 = f.pivotScreen.x + f.scale.x * f.local.x;
    float x1 = f.pivotScreen.x + f.scale.x * (f.local.x + f.local.width);
    float y0 = f.pivotScreen.y + f.scale.y * f.local.y;
    float y1 = f.pivotScreen.y + f.scale.y * (f.local.y + f.local.height);
    // A negative scale swaps the edges, so they are sorted to keep width and height non-negative.
    float left = std::min(x0, x1), bottom = std::min(y0, y1);
    float w = std::fabs(x1 - x0), h = std::fabs(y1 - y0);
    return {left, static_cast<float>(Screen::height) - (bottom + h), w, h};
}

}  // namespace engine::detail
