/*
 * Turns axis pushes and the Submit and Cancel buttons into focus moves and presses on one screen's
 * buttons. Instances register in a shared list while they exist, and in Update each ranks itself
 * against the others there, so only the top one reacts. That one drops an unusable focus, moves
 * it, handles presses and then lays the frame over the focused button.
 */
#include "engine/ui/ButtonNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/platform/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {

// Built on first call, so it exists before the first constructor registers in it.
std::vector<ButtonNavigation*>& Live() {
    static std::vector<ButtonNavigation*> live;
    return live;
}
std::uint64_t nextOrder = 1;

Vector2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

bool Usable(Button* b) {
    return b && b->isActiveAndEnabled() && b->IsInteractable() && UI::IsVisible(&b->gameObject());
}

// Past the half-way mark of an axis, once per push.
int Edge(float now, float before) {
    // Comparing with the previous value makes a held stick count once: 0.2 to 0.8 gives 1, 0.8 to
    // 0.9 gives 0, and it must fall to 0.5 or below before it counts again.
    if (now > 0.5f && before <= 0.5f) return 1;
    if (now < -0.5f && before >= -0.5f) return -1;
    return 0;
}

}  // namespace

ButtonNavigation::ButtonNavigation() : order_(nextOrder++) { Live().push_back(this); }
// Focus, frame and last axis values are not copied, so a clone does not steer the original's
// frame. Its new order makes it count as the newer screen.
ButtonNavigation::ButtonNavigation(const ButtonNavigation& o)
    : Cloneable(o),
      cancelButton(o.cancelButton),
      focusColor(o.focusColor),
      focusMargin(o.focusMargin),
      order_(nextOrder++) {
    Live().push_back(this);
}
ButtonNavigation::~ButtonNavigation() { std::erase(Live(), this); }

Canvas* ButtonNavigation::canvas() const { return GetComponent<Canvas>(); }

bool ButtonNavigation::IsTopmost() const {
    // Sorting order decides first, then the unique creation number, so ranks never tie: (5, 2)
    // beats (0, 9).
    auto rank = [](const ButtonNavigation* n) -> std::pair<int, std::uint64_t> {
        const Canvas* c = n->canvas();
        return {c ? c->sortingOrder : 0, n->order_};
    };
    if (!isActiveAndEnabled()) return false;
    for (const ButtonNavigation* other : Live()) {
        if (other == this || !other->isActiveAndEnabled()) continue;
        const Canvas* c = other->canvas();
        if (c && !c->isActiveAndEnabled()) continue;
        if (rank(other) > rank(this)) return false;
    }
    return true;
}

// Usability is not checked here; the next Update as top screen clears an unusable focus.
void ButtonNavigation::Focus(Button* button) {
    focused_ = button;
    placeFrame();
}

void ButtonNavigation::OnDisable() {
    if (frame_) frame_->gameObject().SetActive(false);
}

void ButtonNavigation::Update() {
    const float x = Input::GetAxisRaw("Horizontal");
    const float y = Input::GetAxisRaw("Vertical");
    const int ex = Edge(x, lastX_);
    const int ey = Edge(y, lastY_);
    // Stored even when another screen is on top, so a stick still held when that screen closes is
    // not taken as a new push.
    lastX_ = x;
    lastY_ = y;
    if (!IsTopmost()) {
        if (frame_) frame_->gameObject().SetActive(false);
        return;
    }
    // Must come before the move and Submit: a push then starts again from the top-left, and Submit
    // cannot reach a hidden button.
    if (focused_ && !Usable(focused_.get())) focused_.reset();
    if (ex != 0 || ey != 0) move(static_cast<float>(ex), static_cast<float>(ey));
    if (Input::GetButtonDown("Submit") && focused_) focused_->Press();
    if (Input::GetButtonDown("Cancel") && cancelButton && Usable(cancelButton.get())) cancelButton->Press();
    placeFrame();
}

void ButtonNavigation::move(float dx, float dy) {
    std::vector<Button*> buttons;
    for (Button* b : gameObject().GetComponentsInChildren<Button>())
        if (Usable(b)) buttons.push_back(b);
    if (buttons.empty()) return;
    if (!focused_) {
        // The first press picks the top-left button.
        auto first = std::min_element(buttons.begin(), buttons.end(), [](Button* a, Button* b) {
            // Comparing y before x means the higher row wins, even when its button lies further
            // right.
            Rect ra = a->gameObject().GetComponent<UIRect>()->screenRect();
            Rect rb = b->gameObject().GetComponent<UIRect>()->screenRect();
            return std::make_pair(ra.y, ra.x) < std::make_pair(rb.y, rb.x);
        });
        focused_ = *first;
        return;
    }
    const Vector2 from = Centre(focused_->gameObject().GetComponent<UIRect>()->screenRect());
    // Screen y grows downwards; "up" on the stick is towards smaller y.
    const Vector2 dir{dx, -dy};
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        if (b == focused_.get()) continue;
        const Vector2 to = Centre(b->gameObject().GetComponent<UIRect>()->screenRect());
        const Vector2 d{to.x - from.x, to.y - from.y};
        const float along = d.x * dir.x + d.y * dir.y;
        // Skips buttons behind or level with the focus. With none ahead the focus stays put; it
        // does not wrap round.
        if (along <= 1.0f) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Sideways distance costs double. Pushing right from (100, 100), a button at (200, 100)
        // scores 100, while one at (150, 140) scores 50 + 2 * 40 = 130 and loses.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (best) focused_ = best;
}

void ButtonNavigation::placeFrame() {
    if (!focused_) {
        if (frame_) frame_->gameObject().SetActive(false);
        return;
    }
    // Built once and reused. The bars are children of the transparent holder, so switching the
    // holder shows or hides all four. They take focusColor only at this point.
    if (!frame_) {
        // An outline of four bars drawn over the button, so it never hides the button's face.
        GameObject* go = GameObject::Create("FocusFrame", &gameObject());
        go->AddComponent<UIRect>();
        Image* holder = go->AddComponent<Image>();
        holder->raycastTarget = false;
        holder->color = Color{0, 0, 0, 0};
        const float t = 4.0f;
        const Vector2 mins[4] = {{0, 0}, {0, 1}, {0, 0}, {1, 0}};
        const Vector2 maxs[4] = {{1, 0}, {1, 1}, {0, 1}, {1, 1}};
        const Vector2 insetMin[4] = {{0, 0}, {0, -t}, {0, 0}, {-t, 0}};
        const Vector2 insetMax[4] = {{0, -t}, {0, 0}, {-t, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            GameObject* bar = GameObject::Create("FocusBar", go);
            bar->AddComponent<UIRect>()->SetStretched(mins[i], maxs[i], insetMin[i], insetMax[i]);
            Image* img = bar->AddComponent<Image>();
            img->raycastTarget = false;
            img->color = focusColor;
        }
        frame_ = holder;
    }
    frame_->gameObject().SetActive(true);
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    const Rect r = focused_->gameObject().GetComponent<UIRect>()->screenRect();
    // Pixels become reference units before the margin is added: at scale 2 and margin 6, a 200 x
    // 80 pixel button gets a 112 x 52 frame.
    const Vector2 size{r.width / scale + 2 * focusMargin, r.height / scale + 2 * focusMargin};
    const Vector2 centre{(r.x + r.width * 0.5f) / scale,
                         (static_cast<float>(Screen::height) - (r.y + r.height * 0.5f)) / scale};
    frame_->gameObject().GetComponent<UIRect>()->SetAnchored({0, 0}, size, centre);
}

}  // namespace engine
