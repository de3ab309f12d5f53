/*
 * Turns a stored input event back into the matching source call, and converts event kinds to and
 * from their text names. Both name functions share one table, so a name that is written can be
 * read back.
 */
#include "engine/input/input_event.h"

#include <array>

namespace engine {

namespace {
// Indexed by InputEvent::Kind, so the order must match the enumerators.
constexpr std::array<const char*, 8> kNames = {"touchDown", "touchMove",   "touchUp", "touchCancel",
                                               "mouseMove", "mouseButton", "key",     "text"};
}

void InputEvent::sendTo(InputSource& source) const {
    switch (kind) {
        case TouchDown: source.touchDown(id, pos); break;
        case TouchMove: source.touchMove(id, pos); break;
        case TouchUp: source.touchUp(id, pos); break;
        case TouchCancel: source.touchCancel(id); break;
        case MouseMove: source.mouseMove(pos); break;
        case MouseButton: source.mouseButton(id, down); break;
        case Key: source.key(static_cast<KeyCode>(id), down); break;
        case Text: source.text(text); break;
    }
}

// at() throws std::out_of_range for a value outside the table.
const char* inputEventKindName(InputEvent::Kind kind) { return kNames.at(static_cast<std::size_t>(kind)); }

// kind is left untouched when the name is unknown.
bool inputEventKindFromName(const std::string& name, InputEvent::Kind& kind) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) {
            kind = static_cast<InputEvent::Kind>(i);
            return true;
        }
    return false;
}

}  // namespace engine
