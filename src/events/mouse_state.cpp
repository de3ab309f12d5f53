/*
 * Packs one frame of pointer input into a plain struct, from either the mouse or a single touch.
 * The touch version imitates the left button, leaving buttons 1 and 2 false.
 */
#include "src/events/mouse_state.h"

#include "engine/input/input.h"

namespace VimoUtils::Events {

MouseState MouseState::CreateFromInput(const engine::Input& input) {
    MouseState s;
    s.Button0Up = input.getMouseButtonUp(0);
    s.Button1Up = input.getMouseButtonUp(1);
    s.Button2Up = input.getMouseButtonUp(2);
    s.Button0Down = input.getMouseButtonDown(0);
    s.Button1Down = input.getMouseButtonDown(1);
    s.Button2Down = input.getMouseButtonDown(2);
    s.Button0Pressed = input.getMouseButton(0);
    s.Button1Pressed = input.getMouseButton(1);
    s.Button2Pressed = input.getMouseButton(2);
    s.Position = input.mousePosition();
    return s;
}

MouseState MouseState::CreateFromTouch(const engine::Touch& touch) {
    using engine::TouchPhase;
    MouseState s;
    s.Button0Down = touch.phase == TouchPhase::Began;
    // A canceled touch counts as a release too, so a press does not stay open when the system
    // interrupts it.
    s.Button0Up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Began sets both Down and Pressed, since the finger is already held in its first frame.
    s.Button0Pressed =
        touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    s.Position = {touch.position.x, touch.position.y, 0};
    s.IsTouch = true;
    return s;
}

}  // namespace VimoUtils::Events
