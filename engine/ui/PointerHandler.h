// What a screen object does with pointers (mouse or finger). The UI system sends each pointer
// event to the nearest active handler at or above the top-most graphic under the pointer.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, 0.. a finger, -2 a click made from code
    Vector2 position;    // drawable pixels, top-left origin
    Vector2 pressPosition;
    Vector2 delta;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    // To the handler that got the down, wherever the pointer was released.
    virtual void OnPointerUp(const PointerEventData&) {}
    // Released over the same handler that got the down.
    virtual void OnPointerClick(const PointerEventData&) {}
    // A held pointer moved (to the handler that got the down).
    virtual void OnDrag(const PointerEventData&) {}
    // The mouse came over / left the handler (fingers do not hover).
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

}  // namespace engine
