#pragma once
// Turns SDL events into the engine's input source calls (screen pixels, origin at the bottom left).
#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

class InputSource;

// Letters, digits, Escape (and the Android back key), Return, arrows, Backspace, Tab, Space,
// Delete, F1-F12; None for the rest.
KeyCode translateKey(SDL_Keycode key);

class SdlInputFeed {
public:
    // windowSize: in SDL window coordinates; pixelSize: the drawable size the engine sees.
    void setSizes(Vec2 windowSize, Vec2 pixelSize) { window_ = windowSize, pixels_ = pixelSize; }
    // Returns whether the event was input.
    bool feed(const SDL_Event& event, InputSource& input);

private:
    Vec2 fromWindow(float x, float y) const;
    int fingerIndex(SDL_FingerID id, bool create);

    Vec2 window_{1, 1}, pixels_{1, 1};
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
