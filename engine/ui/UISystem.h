// Runs the screens: each frame's input step sends pointer and touch events to the widgets under
// them, and the renderer asks for the draw list. Both walk the same list of visible elements:
// root canvases by sorting order, each in hierarchy order (parents before children, siblings in
// order), so what is drawn last is what a pointer hits first.
// Add it after the InputSystem and the window system: engine.AddSystem<engine::UISystem>().
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/detail/UILayout.h"

namespace engine {

class Component;
class GameObject;
class Graphic;

struct UIElement {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    detail::UIFrame frame;
    Rect screenRect;
    Rect clip;  // zero size: not clipped
    bool clipped = false;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

struct UIHit {
    Graphic* graphic = nullptr;    // top-most raycast target under the point
    Component* handler = nullptr;  // the pointer handler that receives it (may be null)
};

class UISystem : public EngineSystem, public UIDrawSource {
public:
    void PollInput() override;
    // Lays out for Screen::width x Screen::height, which the window system keeps current.
    void CollectDrawCommands(std::vector<UIDrawCommand>& out, int screenWidth, int screenHeight) override;

    // Every visible graphic, in drawing order.
    std::vector<UIElement> VisibleElements() const;
    UIHit HitTest(Vector2 screenPoint) const;
    // The nearest active pointer handler at or above `go`.
    static Component* HandlerFor(GameObject* go);

    // Pointer events as a device would make them; `pointerId` keeps several fingers apart.
    void PointerPressed(int pointerId, Vector2 position);
    void PointerMoved(int pointerId, Vector2 position);
    void PointerReleased(int pointerId, Vector2 position);
    void PointerHover(Vector2 position);
    bool IsPointerOverUI(Vector2 position) const { return HitTest(position).graphic != nullptr; }
    // How many times the mouse's hover was hit-tested: once after the pointer or the screens
    // changed, not every frame.
    std::uint64_t hoverTests() const { return hoverTests_; }

private:
    struct Track {
        Ref<Component> pressed;
        Vector2 pressPosition;
        Vector2 lastPosition;
    };
    // Where the screens stand: the hierarchy, the watched widget settings, the drawn layout and
    // the screen size. Equal revisions: the same hit test and the same tints.
    struct Revision {
        std::uint64_t hierarchy = 0;
        std::uint64_t settings = 0;
        std::uint64_t layout = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Revision&) const = default;
    };
    Revision revision() const;
    // Puts each widget's state colour on its graphic, when something changed since the last time.
    void applyTintsIfChanged();

    std::map<int, Track> tracks_;
    Ref<Component> hovered_;
    bool hoverTested_ = false;
    std::uint64_t hoverTests_ = 0;
    Vector2 hoverPosition_;
    Revision hoverRevision_;
    bool tintsApplied_ = false;
    Revision tintRevision_;
    std::uint64_t drawnLayout_ = 0;    // hash of what the last drawn frame's hit test depends on
    std::uint64_t layoutChanges_ = 0;  // times that hash changed
};

}  // namespace engine
