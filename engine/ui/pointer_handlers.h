#pragma once
// What UI elements implement to receive pointer events from the event system. The event system
// sends each event to the nearest element, from the hit one up through its parents, that
// implements the interface and accepts the pointer.
#include "engine/core/math.h"

namespace engine::ui {

struct PointerEventData {
    Vec2 position;       // screen pixels
    Vec2 delta;          // since the previous drag event
    Vec2 pressPosition;  // where the press began
};

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual bool acceptsPointer() const { return true; }
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    // Pressed and released on the same element without dragging something else.
    virtual void onPointerClick(const PointerEventData&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // Drags begin at once (sliders) or after a small movement (scroll views).
    virtual bool dragsImmediately() const { return false; }
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}
};

// Elements that react to the pointer resting on them (a mouse, or a finger that touches down or slides
// onto them). The hovered element is the nearest handler of the topmost graphic under the pointer.
class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
};

// Elements that keep focus between clicks (input fields).
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void onSelect() {}
    virtual void onDeselect() {}
};

}  // namespace engine::ui
