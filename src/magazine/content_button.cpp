/*
 * Looks the button up on each call instead of storing it, so SetInteractive does nothing while the
 * object has no Button.
 */
#include "src/magazine/content_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace VimoUtils::Interface::VirtualRevista {

engine::ui::Button* ContentButton::button() const { return gameObject().getComponent<engine::ui::Button>(); }

void ContentButton::SetInteractive(bool interactive) {
    if (engine::ui::Button* b = button()) b->setInteractable(interactive);
}

}  // namespace VimoUtils::Interface::VirtualRevista
