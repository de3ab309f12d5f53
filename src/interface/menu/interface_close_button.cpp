/*
 * Ends the application on a click or on Escape. The click arrives through the handler that start()
 * registers with the menu pointer, the key is polled in update(), and both meet in quit(). That
 * hands the request to the kiosk guard, and quitNow() runs only when the guard calls back.
 */
#include "src/interface/menu/interface_close_button.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/render/sprite_renderer.h"
#include "src/interface/kiosk/kiosk_mode.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface {

using VimoUtils::Events::MouseEventType;

void InterfaceCloseButton::start() {
    auto& pointer = MenuPointer::get();
    mouseEventSystem = &pointer.handlersOf(gameObject());
    listen(*mouseEventSystem,
           [this](engine::GameObject* target, MouseEventType type) { HandleMouseEvent(target, type); });
    pointer.captureHoverEvents();
}

void InterfaceCloseButton::update() {
    if (engine::Input::of(world()).getKeyDown(engine::KeyCode::Escape)) quit();
}

void InterfaceCloseButton::HandleMouseEvent(engine::GameObject*, MouseEventType type) {
    if (type == MouseEventType::CLICK) quit();
}

void InterfaceCloseButton::quit() {
    // In kiosk mode only a parent may quit.
    engine::Ref<InterfaceCloseButton> self(this);
    // The callback may run after this button is gone, so it holds a Ref and checks it first.
    Kiosk::KioskMode::of(world()).guard([self] {
        if (InterfaceCloseButton* button = self.get()) button->quitNow();
    });
}

void InterfaceCloseButton::quitNow() {
    auto& platform = engine::platform::PlatformServices::of(world());
    // Checked before the application is asked for; an unconfigured platform leaves a warning and
    // the program running.
    if (!platform.configured()) {
        navWarning("Cannot quit: the platform services are not configured.");
        return;
    }
    platform.application().quit();
}

}  // namespace VimoUtils::Interface
