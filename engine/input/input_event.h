#pragma once
// One queued input source call, as a value: what a recording keeps and a replay sends again.
#include <string>

#include "engine/core/math.h"
#include "engine/input/input_source.h"

namespace engine {

struct InputEvent {
    enum Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Key, Text };
    Kind kind = TouchDown;
    int id = 0;  // finger, button or key code
    Vec2 pos;
    bool down = false;
    std::string text;

    // Makes the same call on `source`.
    void sendTo(InputSource& source) const;
};

// "touchDown", "mouseButton", ...; kindFromName returns false for an unknown name.
const char* inputEventKindName(InputEvent::Kind kind);
bool inputEventKindFromName(const std::string& name, InputEvent::Kind& kind);

}  // namespace engine
