#pragma once
// The pointer buttons and position of one frame. Only button 0 drives pointer events.
#include "engine/core/math.h"

namespace engine {
class Input;
struct Touch;
}  // namespace engine

namespace VimoUtils::Events {

struct MouseState {
    bool Button0Up = false, Button1Up = false, Button2Up = false;
    bool Button0Down = false, Button1Down = false, Button2Down = false;
    bool Button0Pressed = false, Button1Pressed = false, Button2Pressed = false;
    engine::Vec3 Position;  // screen pixels
    bool IsTouch = false;

    static MouseState CreateFromInput(const engine::Input& input);
    static MouseState CreateFromTouch(const engine::Touch& touch);
};

}  // namespace VimoUtils::Events
