/*
 * Subscribes a sprite button to its pointer events and resets the cursor when the pointer leaves.
 */
#include "src/interface/menu/interface_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/common/exceptions.h"
#include "src/interface/menu/menu_pointer.h"
#include "src/interface/startup_services.h"

namespace VimoUtils::Interface {

using VimoUtils::Events::MouseEventType;

void InterfaceButton::awake() {
    // An object with an Image gets no subscription at all, which leaves mEventSystem null.
    if (gameObject().getComponent<engine::ui::Image>()) return;
    auto& pointer = MenuPointer::get();
    mEventSystem = &pointer.handlersOf(gameObject());
    listen(*mEventSystem, [this](engine::GameObject* target, MouseEventType type) { HandleMouseEvent(target, type); });
    pointer.captureHoverEvents();
}

void InterfaceButton::HandleMouseEvent(engine::GameObject*, MouseEventType type) {
    // There is no default case: the eight named kinds all return, so the throw below is reached
    // only by a value cast from outside them, with its number in the message.
    switch (type) {
        case MouseEventType::EXIT: StartupServices::get().resetCursor(); return;
        case MouseEventType::CLICK:
        case MouseEventType::DOUBLE_CLICK:
        case MouseEventType::OVER:
        case MouseEventType::ENTER:
        case MouseEventType::DOWN:
        case MouseEventType::PRESSED:
        case MouseEventType::UP: return;
    }
    throw ArgumentException("Unknown mouse event type " + std::to_string(static_cast<int>(type)) + ".", "type");
}

}  // namespace VimoUtils::Interface
