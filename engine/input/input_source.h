#pragma once
// Where input comes from. Back-ends (the SDL window) and tests call these between frames;
// the world's Input applies what was queued at the start of the next frame.
// Positions are screen pixels with the origin at the bottom left.
#include <string>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void touchDown(int fingerId, Vec2 pixel) = 0;
    virtual void touchMove(int fingerId, Vec2 pixel) = 0;
    virtual void touchUp(int fingerId, Vec2 pixel) = 0;
    virtual void touchCancel(int fingerId) = 0;
    virtual void mouseMove(Vec2 pixel) = 0;
    virtual void mouseButton(int button, bool down) = 0;  // 0 left, 1 right, 2 middle
    virtual void key(KeyCode key, bool down) = 0;
    virtual void text(const std::string& utf8) = 0;
};

}  // namespace engine
