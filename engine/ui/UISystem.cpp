/*
 * Flattens the enabled root canvases into one back-to-front list of graphics that drawing and hit
 * testing share: drawing runs through it forwards, hit tests backwards, so what is drawn last is
 * hit first. tracks_ holds each pointer from press to release, and the handler that got the press
 * is the one sent the drags and the release. Hover tests and tints are skipped while the revision,
 * made of change counters and the screen size, stays the same. Drawing counts layout changes,
 * which the next PollInput then sees.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/core/platform/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputCapture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {
constexpr int kMousePointer = -1;

// Rectangles that do not meet give a zero size, not a negative one: spans 0..10 and 20..30 give x
// 20, width 0.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

// The state is passed by value, so alpha, blocking and clip gathered here reach this object's
// descendants but not its siblings.
void walk(GameObject* go, const detail::UIFrame& frame, WalkState state, std::vector<UIElement>& out) {
    Graphic* graphic = nullptr;
    RectMask* mask = nullptr;
    for (auto& c : go->components()) {
        if (CanvasGroup* g = detail::componentAs<CanvasGroup>(c.get())) {
            if (!g->enabled()) continue;
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
            state.alpha *= g->alpha;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        } else if (!graphic) {
            graphic = detail::componentAs<Graphic>(c.get());
        }
        if (!mask) mask = detail::componentAs<RectMask>(c.get());
    }
    Rect screen = detail::toScreenRect(frame);
    // Added after the whole component loop, so a group on this object affects its own graphic
    // whatever the component order, and before the mask below, so a mask does not clip the graphic
    // beside it.
    if (graphic && graphic->enabled())
        out.push_back({go, graphic, frame, screen, state.clip, state.clipped, state.alpha, state.blocksRaycasts});
    if (mask && mask->enabled()) {
        state.clip = state.clipped ? intersect(state.clip, screen) : screen;
        state.clipped = true;
    }
    // Children follow their parent in the list and so draw over it. They are walked even when the
    // graphic here is disabled; an inactive child drops out with its whole branch.
    for (Transform* childTransform : go->transform().children()) {
        GameObject* child = &childTransform->gameObject();
        if (!child->activeInHierarchy()) continue;
        Vector3 s = childTransform->localScale();
        walk(child, detail::childFrame(frame, child->GetComponent<UIRect>(), {s.x, s.y}), state, out);
    }
}

std::vector<Canvas*> rootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (!c->enabled()) continue;
        // A nested canvas is reached by the walk from its root; listing it as well would add its
        // graphics twice.
        if (Canvas::RootOf(c->gameObject()) != c) continue;
        roots.push_back(c);
    }
    // Stable, so canvases of equal sortingOrder keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

PointerHandler* asHandler(Component* c) { return c ? detail::componentAs<PointerHandler>(c) : nullptr; }

// What a hit test depends on in the laid-out elements, so that a layout change (a panel sliding
// in, a resized rectangle) is noticed even where the hierarchy stayed the same.
std::uint64_t hitLayoutHash(const std::vector<UIElement>& elements) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    auto mixFloat = [&mix](float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    };
    for (const UIElement& e : elements) {
        mix(reinterpret_cast<std::uintptr_t>(e.graphic));
        for (float f : {e.screenRect.x, e.screenRect.y, e.screenRect.width, e.screenRect.height, e.clip.x, e.clip.y,
                        e.clip.width, e.clip.height})
            mixFloat(f);
        // One bit per flag: a clipped raycast target whose group lets pointers through gives 1 + 4
        // = 5. Alpha is not mixed in, since the hit test ignores it, so a fade does not count as a
        // layout change.
        mix((e.clipped ? 1u : 0u) | (e.blocksRaycasts ? 2u : 0u) | (e.graphic->raycastTarget ? 4u : 0u));
    }
    return h;
}
}  // namespace

UISystem::Revision UISystem::revision() const {
    return {HierarchyRevision::current(), UIValueChanges::current(), layoutChanges_, Screen::width, Screen::height};
}

std::vector<UIElement> UISystem::VisibleElements() const {
    std::vector<UIElement> out;
    for (Canvas* c : rootCanvases()) walk(&c->gameObject(), detail::canvasFrame(c->gameObject()), {}, out);
    return out;
}

// Climbs to the nearest enabled handler, passing over disabled ones and those about to be
// destroyed.
Component* UISystem::HandlerFor(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject()) {
        if (!g->activeInHierarchy()) return nullptr;
        for (auto& c : g->components())
            if (detail::componentAs<PointerHandler>(c.get()) && c->isActiveAndEnabled() && !c->destroyPending_)
                return c.get();
    }
    return nullptr;
}

UIHit UISystem::HitTest(Vector2 p) const {
    std::vector<UIElement> elements = VisibleElements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (!it->screenRect.Contains(p)) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        // The first graphic that passes ends the search even when no handler is found above it, so
        // a plain picture shields what lies beneath.
        return {it->graphic, HandlerFor(it->object)};
    }
    return {};
}

void UISystem::PointerPressed(int pointerId, Vector2 position) {
    Track& t = tracks_[pointerId];
    // The track is kept with an empty handler when nothing was hit; later moves and the release
    // then find it and send nothing.
    t.pressed = Ref<Component>(HitTest(position).handler);
    tintsApplied_ = false;  // a press changes the pressed widget's state
    t.pressPosition = t.lastPosition = position;
    if (PointerHandler* h = asHandler(t.pressed.get())) h->OnPointerDown({pointerId, position, position, {}});
}

void UISystem::PointerMoved(int pointerId, Vector2 position) {
    auto it = tracks_.find(pointerId);
    if (it == tracks_.end()) return;
    Track& t = it->second;
    Vector2 delta = position - t.lastPosition;
    // PollInput calls this for a still mouse too; without this test a held button would get OnDrag
    // on every poll.
    if (delta == Vector2{}) return;
    t.lastPosition = position;
    if (PointerHandler* h = asHandler(t.pressed.get()))
        if (t.pressed->isActiveAndEnabled()) h->OnDrag({pointerId, position, t.pressPosition, delta});
}

void UISystem::PointerReleased(int pointerId, Vector2 position) {
    auto it = tracks_.find(pointerId);
    if (it == tracks_.end()) return;
    // The handler and the event data are copied out first, because erasing the track destroys
    // them.
    Ref<Component> pressed = it->second.pressed;
    PointerEventData e{pointerId, position, it->second.pressPosition, position - it->second.lastPosition};
    tracks_.erase(it);
    tintsApplied_ = false;
    Component* target = pressed.get();
    // A handler hidden while held has already let go in its OnDisable.
    if (!target || !target->isActiveAndEnabled()) return;
    PointerHandler* h = asHandler(target);
    h->OnPointerUp(e);
    // OnPointerUp may have destroyed the handler or changed the screen, so the reference is read
    // again and the hit test is made afresh.
    if (pressed.get() && HitTest(position).handler == pressed.get()) h->OnPointerClick(e);
}

void UISystem::PointerHover(Vector2 position) {
    Component* now = HitTest(position).handler;
    Component* before = hovered_.get();
    if (now == before) return;
    tintsApplied_ = false;
    PointerEventData e{kMousePointer, position, position, {}};
    if (PointerHandler* h = asHandler(before)) h->OnPointerExit(e);
    hovered_ = Ref<Component>(now);
    if (PointerHandler* h = asHandler(now)) h->OnPointerEnter(e);
}

void UISystem::PollInput() {
    // Decided before the events go out: the event that closes the overlay is withheld too.
    const bool captured = !FindObjectsOfType<InputCapture>().empty();
    if (!Input::mouseFollowsTouch()) {
        Vector2 m = Input::mousePosition();
        // A press and release in one frame is a click: down first, then up.
        if (Input::GetMouseButtonDown(0)) PointerPressed(kMousePointer, m);
        PointerMoved(kMousePointer, m);
        if (Input::GetMouseButtonUp(0)) PointerReleased(kMousePointer, m);
        // The hit test walks every screen: only worth it when the pointer or the screens moved.
        if (Input::mousePresent()) {
            // Read before the hover events go out, so a change their handlers make leaves a newer
            // revision and the next poll tests again.
            const Revision now = revision();
            if (!hoverTested_ || m != hoverPosition_ || now != hoverRevision_) {
                PointerHover(m);
                ++hoverTests_;
                hoverTested_ = true;
                hoverPosition_ = m;
                hoverRevision_ = now;
            }
        } else {
            // Forces a test when the mouse comes back, even at the same position.
            hoverTested_ = false;
        }
    } else if (Input::GetMouseButtonUp(0)) {
        tracks_.erase(kMousePointer);
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        switch (t.phase) {
            case TouchPhase::Began:
                PointerPressed(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                PointerMoved(t.fingerId, t.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // The last stretch is sent as a drag first. A finger last seen at x 100 and lifted
                // at 120 gives OnDrag a delta of 20, then OnPointerUp a delta of 0.
                PointerMoved(t.fingerId, t.position);
                PointerReleased(t.fingerId, t.position);
                break;
        }
    }
    applyTintsIfChanged();
    // Comes last because the polling above reads the same Input.
    if (captured) Input::WithholdFrame();
}

void UISystem::applyTintsIfChanged() {
    const Revision now = revision();
    // Both tests are needed: presses and hovers are not part of the revision, so they clear
    // tintsApplied_ instead.
    if (tintsApplied_ && now == tintRevision_) return;
    const ComponentList& selectables = Engine::current().componentsOfType<Selectable>();
    for (std::size_t i = 0; i < selectables.size(); ++i) {
        Component* c = selectables[i].component;
        if (c && !c->destroyPending_ && c->gameObject().activeInHierarchy())
            static_cast<Selectable*>(selectables[i].typed)->ApplyTint();
    }
    tintsApplied_ = true;
    tintRevision_ = now;
}

void UISystem::CollectDrawCommands(std::vector<UIDrawCommand>& out, int, int) {
    applyTintsIfChanged();
    const std::vector<UIElement> elements = VisibleElements();
    // A panel sliding under a still mouse changes this hash; the raised count alters the revision,
    // and the next poll repeats the hover test.
    if (const std::uint64_t layout = hitLayoutHash(elements); layout != drawnLayout_) {
        drawnLayout_ = layout;
        ++layoutChanges_;
    }
    for (const UIElement& e : elements) {
        if (e.clipped) {
            Rect visible = intersect(e.clip, e.screenRect);
            if (visible.width <= 0 || visible.height <= 0) continue;  // masked out entirely
        }
        // Graphics are not told about masks, so the clip is put on whatever they append: if out
        // grows from 5 to 7 commands, entries 5 and 6 get it.
        size_t first = out.size();
        e.graphic->AppendDrawCommands(e.frame, e.screenRect, e.alpha, out);
        if (e.clipped)
            for (size_t i = first; i < out.size(); ++i) out[i].clip = e.clip;
    }
}

}  // namespace engine
