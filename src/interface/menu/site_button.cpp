#include "src/interface/menu/site_button.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface {

using VimoUtils::Events::MouseEventType;

void SiteButton::start() {
    listen(MenuPointer::get().handlersOf(gameObject()),
           [this](engine::GameObject* target, MouseEventType type) { HandleMouseEvent(target, type); });
}

void SiteButton::HandleMouseEvent(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    // The platform hands the address to the browser as one argument, never through a shell.
    engine::platform::PlatformServices::of(world()).application().openURL(url);
}

}  // namespace VimoUtils::Interface
