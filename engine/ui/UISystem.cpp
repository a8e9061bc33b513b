#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

void walk(GameObject* go, const detail::UIFrame& frame, WalkState state, std::vector<UIElement>& out) {
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        state.alpha *= g->alpha;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    Rect screen = detail::toScreenRect(frame);
    if (Graphic* graphic = go->GetComponent<Graphic>(); graphic && graphic->enabled())
        out.push_back({go, graphic, frame, screen, state.clip, state.clipped, state.alpha, state.blocksRaycasts});
    if (RectMask* mask = go->GetComponent<RectMask>(); mask && mask->enabled()) {
        state.clip = state.clipped ? intersect(state.clip, screen) : screen;
        state.clipped = true;
    }
    for (GameObject* child : go->children()) {
        if (!child->activeInHierarchy()) continue;
        Vector3 s = child->transform().localScale();
        walk(child, detail::childFrame(frame, child->GetComponent<UIRect>(), {s.x, s.y}), state, out);
    }
}

std::vector<Canvas*> rootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (!c->enabled()) continue;
        if (Canvas::RootOf(c->gameObject()) != c) continue;
        roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

PointerHandler* asHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }
}  // namespace

std::vector<UIElement> UISystem::VisibleElements() const {
    std::vector<UIElement> out;
    for (Canvas* c : rootCanvases()) walk(&c->gameObject(), detail::canvasFrame(c->gameObject()), {}, out);
    return out;
}

Component* UISystem::HandlerFor(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject()) {
        if (!g->activeInHierarchy()) return nullptr;
        for (auto& c : g->components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled() && !c->destroyPending_)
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
        return {it->graphic, HandlerFor(it->object)};
    }
    return {};
}

void UISystem::PointerPressed(int pointerId, Vector2 position) {
    Track& t = tracks_[pointerId];
    t.pressed = Ref<Component>(HitTest(position).handler);
    t.pressPosition = t.lastPosition = position;
    if (PointerHandler* h = asHandler(t.pressed.get())) h->OnPointerDown({pointerId, position, position, {}});
}

void UISystem::PointerMoved(int pointerId, Vector2 position) {
    auto it = tracks_.find(pointerId);
    if (it == tracks_.end()) return;
    Track& t = it->second;
    Vector2 delta = position - t.lastPosition;
    if (delta == Vector2{}) return;
    t.lastPosition = position;
    if (PointerHandler* h = asHandler(t.pressed.get()))
        if (t.pressed->isActiveAndEnabled()) h->OnDrag({pointerId, position, t.pressPosition, delta});
}

void UISystem::PointerReleased(int pointerId, Vector2 position) {
    auto it = tracks_.find(pointerId);
    if (it == tracks_.end()) return;
    Ref<Component> pressed = it->second.pressed;
    PointerEventData e{pointerId, position, it->second.pressPosition, position - it->second.lastPosition};
    tracks_.erase(it);
    Component* target = pressed.get();
    // A handler hidden while held has already let go in its OnDisable.
    if (!target || !target->isActiveAndEnabled()) return;
    PointerHandler* h = asHandler(target);
    h->OnPointerUp(e);
    if (pressed.get() && HitTest(position).handler == pressed.get()) h->OnPointerClick(e);
}

void UISystem::PointerHover(Vector2 position) {
    Component* now = HitTest(position).handler;
    Component* before = hovered_.get();
    if (now == before) return;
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
        if (Input::mousePresent()) PointerHover(m);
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
                PointerMoved(t.fingerId, t.position);
                PointerReleased(t.fingerId, t.position);
                break;
        }
    }
    applyTints();
    if (captured) Input::WithholdFrame();
}

void UISystem::applyTints() {
    for (Selectable* s : FindObjectsOfType<Selectable>()) s->ApplyTint();
}

void UISystem::CollectDrawCommands(std::vector<UIDrawCommand>& out, int, int) {
    applyTints();
    for (const UIElement& e : VisibleElements()) {
        if (e.clipped) {
            Rect visible = intersect(e.clip, e.screenRect);
            if (visible.width <= 0 || visible.height <= 0) continue;  // masked out entirely
        }
        size_t first = out.size();
        e.graphic->AppendDrawCommands(e.frame, e.screenRect, e.alpha, out);
        if (e.clipped)
            for (size_t i = first; i < out.size(); ++i) out[i].clip = e.clip;
    }
}

}  // namespace engine
